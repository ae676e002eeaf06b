#include "figure_reporter.h"

#include <cstdio>

namespace talvoran::bench {

namespace {

std::string Format(const char *format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

} // namespace

void TFigureReporter::ReportRuns(const std::vector<Run> &runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run &run : runs) {
    if (run.error_occurred || run.iterations == 0)
      continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Iteration || median) {
      const double iterations = static_cast<double>(run.iterations);
      Figures[run.run_name.function_name] = {run.cpu_accumulated_time / iterations,
                                             run.real_accumulated_time / iterations};
    }
  }
}

std::optional<TFigureReporter::TTimes> TFigureReporter::Times(std::string_view name) const {
  const auto found = Figures.find(name);
  if (found == Figures.end())
    return std::nullopt;
  return found->second;
}

TSummary::TSummary(const TFigureReporter &figures) : Figures(figures) {}

void TSummary::Heading(std::string_view text) {
  std::printf("\n%.*s\n", static_cast<int>(text.size()), text.data());
}

void TSummary::Time(std::string_view label, std::string_view name, double limitMs) {
  const auto times = Figures.Times(name);
  if (!times) {
    Line(label, "not run", {}, std::nullopt);
    return;
  }
  const double ms = times->Cpu * 1000;
  const std::string figure = Format("%.2f ms", ms) + Format(" (wall %.0f ms)", times->Wall * 1000);
  if (limitMs <= 0) {
    Line(label, figure, {}, std::nullopt);
    return;
  }
  Line(label, figure, Format("< %.0f ms", limitMs), ms < limitMs);
}

void TSummary::Ratio(std::string_view label, const std::vector<std::string_view> &numerator,
                     const std::vector<std::string_view> &denominator, double limit) {
  const auto top = Sum(numerator);
  const auto bottom = Sum(denominator);
  if (!top || !bottom || *bottom <= 0) {
    Line(label, "not run", {}, std::nullopt);
    return;
  }
  const double ratio = *top / *bottom;
  if (limit <= 0) {
    Line(label, Format("%.2fx", ratio), {}, std::nullopt);
    return;
  }
  Line(label, Format("%.2fx", ratio), Format("<= %.1fx", limit), ratio <= limit);
}

void TSummary::Value(std::string_view label, std::string_view text) {
  Line(label, std::string(text), {}, std::nullopt);
}

void TSummary::Target(std::string_view label, const std::string &figure, const std::string &target,
                      bool met) {
  Line(label, figure, target, met);
}

bool TSummary::Finish() {
  std::printf("\n%d of %d targets met\n", Met, Targets);
  return Met == Targets;
}

std::optional<double> TSummary::Sum(const std::vector<std::string_view> &names) const {
  double total = 0;
  for (const std::string_view name : names) {
    const auto times = Figures.Times(name);
    if (!times)
      return std::nullopt;
    total += times->Cpu;
  }
  return total;
}

void TSummary::Line(std::string_view label, const std::string &figure, const std::string &target,
                    std::optional<bool> met) {
  if (met) {
    ++Targets;
    Met += *met ? 1 : 0;
  }
  std::printf("  %-56.*s %28s  %-10s %s\n", static_cast<int>(label.size()), label.data(),
              figure.c_str(), target.c_str(), met ? (*met ? "met" : "NOT MET") : "");
}

} // namespace talvoran::bench
