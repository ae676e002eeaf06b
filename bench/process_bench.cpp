// talvoran-bench-process: what a user of talvoran-cli waits for and how much
// memory it takes, for the outputs of the full sample: the whole process of
// each command next to the load of the same file (talvoran-cli info), in
// rounds that run every command once in turn, so that a busy machine slows
// them alike. Figures are medians over the rounds: the wall time, and the
// peak resident memory the system reports for the child. The lists go to a
// new file with --out, which includes flushing it to the disk, as a save
// does; the search of a few rows prints to standard output.
//
//   talvoran-bench-process CLI [ROUNDS]   (samples: TALVORAN_SAMPLE and
//                                          TALVORAN_LATER_SAMPLE; 9 rounds)
//
// Exit status: 0 when every target is met, 1 when one is not, 2 when a
// command failed or a sample cannot be read.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_reporter.h"
#include "sample_file.h"

extern char **environ;

namespace {

using namespace talvoran::bench;
namespace fs = std::filesystem;

constexpr double MiB = 1024.0 * 1024.0;

struct TRun {
  double Seconds = 0;
  double PeakBytes = 0;
};

// Runs the command with its standard output thrown away.
TRun Spawn(const std::vector<std::string> &command) {
  std::vector<char *> argv;
  for (const std::string &arg : command)
    argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0)
    throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child)
    throw std::runtime_error("cannot wait for " + command[0]);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("failed: " + command[0] + " " + command[1]);
  return {std::chrono::duration<double>(end - start).count(),
          static_cast<double>(usage.ru_maxrss) * 1024.0}; // KiB on Linux
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct TCase {
  std::string Label;
  std::vector<std::string> Command;
  std::vector<double> Seconds{};
  std::vector<double> Peaks{};

  double Wall() const { return Median(Seconds); }
  double Peak() const { return Median(Peaks); }
};

std::string Text(const char *format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

fs::path LaterSamplePath() {
  if (const char *path = std::getenv("TALVORAN_LATER_SAMPLE"); path && *path)
    return path;
  return TALVORAN_DEFAULT_LATER_SAMPLE;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: talvoran-bench-process CLI [ROUNDS]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 9;
  try {
    const fs::path sample = SamplePath();
    const fs::path later = LaterSamplePath();
    const fs::path out =
        fs::temp_directory_path() / ("talvoran-bench-process-" + std::to_string(::getpid()));

    const std::string s = sample.string();
    const std::string l = later.string();
    const std::string o = out.string();
    std::vector<TCase> cases = {
        {"info SAMPLE (its load)", {cli, "info", s}},
        {"info LATER (its load)", {cli, "info", l}},
        {"csv, all columns", {cli, "search", s, "--columns", "all", "--format", "csv", "--out", o}},
        {"txt, all columns", {cli, "search", s, "--columns", "all", "--format", "txt", "--out", o}},
        {"json, all columns",
         {cli, "search", s, "--columns", "all", "--format", "json", "--out", o}},
        {"search, sort, json of 4,891 rows",
         {cli, "search", s, "--min-scout-rating", "60", "--min-age", "16", "--max-age", "23",
          "--sort", "Scout Rating", "--format", "json"}},
        {"progress SAMPLE LATER, table", {cli, "progress", s, l, "--out", o}},
        {"progress SAMPLE LATER, json", {cli, "progress", s, l, "--format", "json", "--out", o}},
    };
    for (int round = 0; round < rounds; ++round)
      for (TCase &c : cases) {
        // Every run writes a new file: replacing the last run's would add the
        // removal of its blocks.
        std::error_code ignored;
        fs::remove(out, ignored);
        const TRun run = Spawn(c.Command);
        c.Seconds.push_back(run.Seconds);
        c.Peaks.push_back(run.PeakBytes);
      }
    std::error_code ignored;
    fs::remove(out, ignored);
    // Only now: a child's peak counts this process's own peak before the
    // child started its program, and a load here would be larger than it.
    const double decoded = static_cast<double>(DecodedBytesOf(sample));
    const double decodedLater = static_cast<double>(DecodedBytesOf(later));

    const TFigureReporter none;
    TSummary summary(none);
    summary.Heading("Whole talvoran-cli processes on the full sample (medians of " +
                    std::to_string(rounds) + " interleaved rounds)");
    summary.Value("decoded blocks of SAMPLE", Text("%.1f MiB", decoded / MiB));
    summary.Value("decoded blocks of LATER", Text("%.1f MiB", decodedLater / MiB));
    for (const TCase &c : cases)
      summary.Value(c.Label,
                    Text("%.0f ms", c.Wall() * 1000) + Text(", peak %.1f MiB", c.Peak() / MiB));

    const TCase &info = cases[0];
    const double bothLoads = info.Wall() + cases[1].Wall();
    const auto ratio = [&summary](const std::string &label, double figure, double limit) {
      summary.Target(label, Text("%.2fx", figure), Text("<= %.1fx", limit), figure <= limit);
    };
    const auto peak = [&summary](const std::string &label, double bytes, double decodedBytes) {
      const double limit = 1.3 * decodedBytes + 16 * MiB;
      summary.Target(label, Text("%.1f MiB", bytes / MiB), Text("<= %.0f MiB", limit / MiB),
                     bytes <= limit);
    };
    summary.Heading("Against the load of the same file");
    for (std::size_t i = 2; i <= 4; ++i) {
      ratio(cases[i].Label + " / info", cases[i].Wall() / info.Wall(), 3.0);
      peak(cases[i].Label + ", peak (1.3x decoded + 16 MiB)", cases[i].Peak(), decoded);
    }
    ratio("json / csv, all columns", cases[4].Wall() / cases[2].Wall(), 1.5);
    ratio(cases[5].Label + " / info", cases[5].Wall() / info.Wall(), 1.4);
    for (std::size_t i = 6; i <= 7; ++i) {
      ratio(cases[i].Label + " / both infos", cases[i].Wall() / bothLoads, 2.5);
      peak(cases[i].Label + ", peak", cases[i].Peak(), decoded + decodedLater);
    }
    return summary.Finish() ? 0 : 1;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "talvoran-bench-process: %s\n", error.what());
    return 2;
  }
}
