// TFigureReporter: Google Benchmark's console output, plus the CPU and wall
// time per iteration of every benchmark kept by name (the median when
// repetitions ran), so that a program can print figures side by side, their
// ratios and whether each meets its target after the run.
//
// Figures, ratios and targets use CPU time: the benchmarks are single-threaded
// and read files from the page cache, so on an idle machine CPU and wall time
// agree, while on a busy one wall time mostly measures the wait for a core.
// The wall time is printed beside it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace talvoran::bench {

class TFigureReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override;

  struct TTimes {
    double Cpu = 0;  // seconds per iteration
    double Wall = 0; // seconds per iteration
  };
  // The times of the benchmark registered under name.
  std::optional<TTimes> Times(std::string_view name) const;

private:
  std::map<std::string, TTimes, std::less<>> Figures;
};

// The summary printed after the run: one line per figure or ratio, with its
// target and whether it is met. A figure whose benchmark did not run (a
// filter left it out) is reported as such.
class TSummary {
public:
  explicit TSummary(const TFigureReporter &figures);

  void Heading(std::string_view text);
  // Time of one benchmark, against an upper limit in milliseconds (0: none).
  void Time(std::string_view label, std::string_view name, double limitMs = 0);
  // The sum of the numerator benchmarks' times over the sum of the
  // denominator's, against an upper limit (0: none).
  void Ratio(std::string_view label, const std::vector<std::string_view> &numerator,
             const std::vector<std::string_view> &denominator, double limit = 0);
  // A figure measured outside Google Benchmark (bytes, megabytes...).
  void Value(std::string_view label, std::string_view text);
  // Such a figure against its target, e.g. ("2.10x", "<= 3.0x", true).
  void Target(std::string_view label, const std::string &figure, const std::string &target,
              bool met);
  // Prints "<met> of <targets> targets met" and returns true when all are.
  bool Finish();

private:
  std::optional<double> Sum(const std::vector<std::string_view> &names) const;
  void Line(std::string_view label, const std::string &figure, const std::string &target,
            std::optional<bool> met);

  const TFigureReporter &Figures;
  int Targets = 0;
  int Met = 0;
};

} // namespace talvoran::bench
