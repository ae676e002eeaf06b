// talvoran-bench-gui: the desktop program's open, sort and save paths on the
// full sample, offscreen, through the real main window.
//
//   talvoran-bench-gui [Google Benchmark flags]    (sample: TALVORAN_SAMPLE)
//
// Exit status: 0 when every target is met, 1 when one is not, 2 when the
// sample cannot be opened.
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "export/save_command.h"
#include "figure_reporter.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/columns.h"
#include "sample_file.h"
#include "search/player_search.h"

namespace {

using namespace talvoran;
using namespace talvoran::bench;

constexpr std::string_view OpenName = "Gui/OpenFullSample";
constexpr std::string_view SortNameColumn = "Gui/HeaderClickSort/Name";
constexpr std::string_view SortAgeColumn = "Gui/HeaderClickSort/Age";
constexpr std::string_view SortRatingColumn = "Gui/HeaderClickSort/ScoutRating";
constexpr std::string_view SaveCsvName = "Gui/SaveCsv/DefaultColumns";
constexpr std::string_view SaveCsvAllName = "Gui/SaveCsv/AllColumns";

// Lets the window do what it would do next in the event loop: lay out and
// paint what changed.
void Settle() {
  QCoreApplication::processEvents();
}

bool Open(TMainWindow &main, const QString &path) {
  main.DialogService().QueuePath(path);
  main.Commands().Open->OpenSavedGame();
  Settle();
  const TXelDatabase &database = main.Session().Database();
  return database.Loaded() && database.ErrorReason().empty();
}

// Every player of the open game in the list, as an empty search finds them.
void ListEveryone(TMainWindow &main) {
  if (main.PlayerModel().rowCount() > 0)
    return;
  TGameSession &session = main.Session();
  session.ReplaceResults([&session](TListContents &contents) {
    TPlayerSearch(session.Database(), contents).Execute({});
  });
  Settle();
}

// The open path of the Open command: the file dialog's answer, then the
// status bar's progress, the load and the choice lists of the dialogs.
void OpenSample(benchmark::State &state, TMainWindow &main, const QString &path) {
  for (auto _ : state) {
    if (!Open(main, path)) {
      state.SkipWithError("the sample did not open");
      break;
    }
    // Releasing the previous game belongs to the next open, not this one.
    state.PauseTiming();
    main.Session().Close();
    Settle();
    state.ResumeTiming();
  }
}

// A left click on a column header: the model sorts all rows and the view
// resets its layout and paints.
void HeaderClickSort(benchmark::State &state, TMainWindow &main, const QString &path, int column) {
  if (!main.Session().Database().Loaded() && !Open(main, path)) {
    state.SkipWithError("the sample did not open");
    return;
  }
  ListEveryone(main);
  QHeaderView *header = main.ListView()->header();
  for (auto _ : state) {
    emit header->sectionClicked(column);
    Settle();
  }
  state.counters["rows"] = main.PlayerModel().rowCount();
}

// The Save command on the full result as CSV: the file dialog's answer,
// then the list as shown written and put in place. allColumns shows every
// column first, as a user who wants them all would.
void SaveCsv(benchmark::State &state, TMainWindow &main, const QString &path, bool allColumns) {
  if (!main.Session().Database().Loaded() && !Open(main, path)) {
    state.SkipWithError("the sample did not open");
    return;
  }
  ListEveryone(main);
  QHeaderView *header = main.ListView()->header();
  if (allColumns)
    for (int column = 0; column < ColumnCount; ++column)
      header->setSectionHidden(column, false);
  const QTemporaryDir folder;
  const QString file = folder.filePath("list.csv");
  for (auto _ : state) {
    main.DialogService().QueuePath(file);
    main.Commands().Save->SaveList();
  }
  const QFileInfo saved(file);
  if (!saved.exists())
    state.SkipWithError("nothing was saved");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * saved.size());
  state.counters["rows"] = main.PlayerModel().rowCount();
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 2;
  QApplication application(argc, argv);
  // Never read or write the user's own settings.
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName("Kelvary");
  QApplication::setApplicationName("Talvoran 2.00 benchmark");

  TAppWindows windows;
  TMainWindow &main = windows.Main();
  main.DialogService().SetAnswersOnly(true);
  main.resize(1024, 768);
  main.show();
  Settle();

  const QString path = QString::fromStdString(SamplePath().string());
  if (!Open(main, path)) {
    std::fprintf(stderr, "talvoran-bench-gui: cannot open %s: %s\n", qPrintable(path),
                 main.Session().Database().ErrorReason().c_str());
    return 2;
  }
  main.Session().Close();
  Settle();

  const auto add = [](std::string_view name, auto function) {
    benchmark::RegisterBenchmark(std::string(name).c_str(), function)
        ->Unit(benchmark::kMillisecond);
  };
  add(OpenName, [&](benchmark::State &s) { OpenSample(s, main, path); });
  const int age = *FindColumn("Age");
  const int rating = *FindColumn("Scout Rating");
  add(SortNameColumn, [&](benchmark::State &s) { HeaderClickSort(s, main, path, NameColumn); });
  add(SortAgeColumn, [&](benchmark::State &s) { HeaderClickSort(s, main, path, age); });
  add(SortRatingColumn, [&](benchmark::State &s) { HeaderClickSort(s, main, path, rating); });
  // Last: showing every column changes what the sorts above would repaint.
  add(SaveCsvName, [&](benchmark::State &s) { SaveCsv(s, main, path, false); });
  add(SaveCsvAllName, [&](benchmark::State &s) { SaveCsv(s, main, path, true); });

  TFigureReporter figures;
  benchmark::RunSpecifiedBenchmarks(&figures);
  benchmark::Shutdown();

  TSummary summary(figures);
  summary.Heading("Desktop program (offscreen)");
  summary.Time("open the full sample through the Open command", OpenName, 500);
  summary.Time("header click on \"Name\" with the view's reset", SortNameColumn, 100);
  summary.Time("header click on \"Age\" with the view's reset", SortAgeColumn, 100);
  summary.Time("header click on \"Scout Rating\" with the view's reset", SortRatingColumn, 100);
  summary.Time("Save as CSV, 100,000 rows, the default columns", SaveCsvName);
  summary.Time("Save as CSV, 100,000 rows, all 76 columns", SaveCsvAllName);
  summary.Ratio("Save as CSV, default columns / open of the same file", {SaveCsvName}, {OpenName});
  summary.Ratio("Save as CSV, all columns / open of the same file", {SaveCsvAllName}, {OpenName});
  return summary.Finish() ? 0 : 1;
}
