// The program on screen for a window test, with Qt Test's model tester
// watching its player list: the list must stay a sound model through
// whatever the test does (games opened, failing, closed).
#pragma once

#include <memory>

class QAbstractItemModelTester;

namespace talvoran {
class TAppWindows;
class TMainWindow;
} // namespace talvoran

namespace talvoran::testing {

class TShownProgram {
public:
  TShownProgram();
  ~TShownProgram();

  // Shows the program (StartShownProgram) and starts watching its list;
  // false when the window never shows.
  bool Start();
  // Closes the program, the tester first.
  void Stop();

  TAppWindows &Windows() const { return *Program; }
  TMainWindow &Main() const;

private:
  std::unique_ptr<TAppWindows> Program;
  std::unique_ptr<QAbstractItemModelTester> Tester;
};

} // namespace talvoran::testing
