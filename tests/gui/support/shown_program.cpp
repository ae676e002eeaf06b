/*
 * The tester watches a model inside the main window, so it is made after the program and destroyed
 * before it.
 */
#include "shown_program.h"

#include <QAbstractItemModelTester>

#include "app/app_windows.h"
#include "gui_world.h"
#include "list/player_list_model.h"

namespace talvoran::testing {

TShownProgram::TShownProgram() = default;

TShownProgram::~TShownProgram() {
  Stop();
}

bool TShownProgram::Start() {
  Stop();
  Program = StartShownProgram();
  if (!Program)
    return false;
  Tester = std::make_unique<QAbstractItemModelTester>(
      &Program->Main().PlayerModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  return true;
}

void TShownProgram::Stop() {
  Tester.reset();
  Program.reset();
}

// Needs a Start that returned true and no Stop since: Program is null otherwise.
TMainWindow &TShownProgram::Main() const {
  return Program->Main();
}

} // namespace talvoran::testing
