// The window tests are one program: its first argument names the test to run
// (the name of the test's file without its extension, "test_player_list"),
// what follows goes to Qt Test. Each test file registers how it runs with one
// of the macros below instead of defining main.
#pragma once

#include <QApplication>
#include <QTest>

namespace talvoran::testing {

using TGuiTestRun = int (*)(int argc, char **argv);

// Registers run under the name of file (a source path); returns true so that
// a namespace-scope constant can hold the result.
bool RegisterGuiTest(const char *file, TGuiTestRun run);

// What Qt Test's own main does for a test class on widgets.
template <typename TTest> int RunGuiTest(int argc, char **argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TTest test;
  return QTest::qExec(&test, argc, argv);
}

} // namespace talvoran::testing

#define TALVORAN_GUI_TEST_JOIN2(a, b) a##b
#define TALVORAN_GUI_TEST_JOIN(a, b) TALVORAN_GUI_TEST_JOIN2(a, b)

// Registers run (int (*)(int, char **)) as this file's test.
#define TALVORAN_GUI_TEST_RUN(run)                                                                 \
  namespace {                                                                                      \
  [[maybe_unused]] const bool TALVORAN_GUI_TEST_JOIN(guiTestRegistered, __COUNTER__) =             \
      talvoran::testing::RegisterGuiTest(__FILE__, run);                                           \
  }

// Registers TestClass as this file's test, run as Qt Test's QTEST_MAIN runs it.
#define TALVORAN_GUI_TEST(TestClass) TALVORAN_GUI_TEST_RUN(talvoran::testing::RunGuiTest<TestClass>)
