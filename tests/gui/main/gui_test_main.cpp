// The window tests' program: runs the test its first argument names.
#include "gui_test_main.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace talvoran::testing {
namespace {

std::map<std::string, TGuiTestRun> &Tests() {
  static std::map<std::string, TGuiTestRun> tests;
  return tests;
}

} // namespace

bool RegisterGuiTest(const char *file, TGuiTestRun run) {
  Tests()[std::filesystem::path(file).stem().string()] = run;
  return true;
}

} // namespace talvoran::testing

int main(int argc, char **argv) {
  const auto &tests = talvoran::testing::Tests();
  const auto test = argc >= 2 ? tests.find(argv[1]) : tests.end();
  if (test == tests.end()) {
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:\n", argv[0]);
    for (const auto &[name, run] : tests)
      std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // Qt Test reads the program's name from the first argument and its options
  // from the rest, so the test's name leaves the list.
  std::vector<char *> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  return test->second(argc - 1, args.data());
}
