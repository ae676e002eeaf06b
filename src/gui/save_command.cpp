// Save: writing the result list as a scout list, CSV or text table.
#include "save_command.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include <exception>
#include <filesystem>

#include "export/csv_writer.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "folder_paths.h"
#include "main_window.h"
#include "player_list_model.h"
#include "player_list_view.h"

namespace talvoran {

namespace {

// Qt splits the filters at ";;". The three patterns match the extensions SaveFormatOf accepts, so
// a new format needs an entry here, a test there and a case in SaveList.
constexpr auto SaveFilter = "Scout Lists (*.pls);;CSV (Comma Delimited) (*.csv);;Text File (*.txt)";

} // namespace

TSaveFormat SaveFormatOf(const QString &path) {
  // The folders are dropped first, so that a dot in a folder name is not taken for an extension:
  // "lists.csv/result" leaves "result", which has no dot and gives None.
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf('.');
  // The dot stays in the extension: "a.b.csv" gives ".csv", and a file named just ".pls" counts as
  // a scout list.
  const QString extension = dot < 0 ? QString() : name.mid(dot);
  if (extension == ".pls")
    return TSaveFormat::ScoutList;
  if (extension == ".csv")
    return TSaveFormat::CSV;
  if (extension == ".txt")
    return TSaveFormat::Text;
  return TSaveFormat::None;
}

std::vector<int> VisibleColumnsInDisplayOrder(const QHeaderView &header) {
  std::vector<int> columns;
  for (int position = 0; position < header.count(); ++position) {
    // Positions run across the screen, while the result holds model columns. With columns 0, 1, 2,
    // column 2 dragged to the front and column 1 hidden, the result is 2, 0.
    const int column = header.logicalIndex(position);
    if (!header.isSectionHidden(column))
      columns.push_back(column);
  }
  return columns;
}

std::vector<std::int32_t> RowsInDisplayOrder(const TPlayerListModel &model) {
  std::vector<std::int32_t> rows;
  rows.reserve(model.rowCount());
  for (int row = 0; row < model.rowCount(); ++row)
    rows.push_back(model.ListIndex(row));
  return rows;
}

void TMainWindow::SaveList() {
  const QString path =
      Parts.DialogService.GetSaveFileName(this, "Save a Scout List", SaveDir, SaveFilter);
  // An empty path means the dialog was cancelled; SaveDir keeps its value.
  if (path.isEmpty())
    return;

  const TSaveFormat format = SaveFormatOf(path);
  if (format == TSaveFormat::None) {
    Parts.DialogService.ShowMessage(
        this, QMessageBox::Warning, "Nothing Saved",
        QString("Nothing was saved: \"%1\" does not end in one of the extensions that can be "
                "saved.\n\nA list is saved as a scout list (.pls), as CSV (.csv) or as a text "
                "file (.txt); the extension is compared exactly, in lower case.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())));
    return;
  }

  // Set before writing, so the next save dialog starts in this folder even if the write fails.
  SaveDir = FolderOf(path);
  const std::filesystem::path target = FileSystemPath(path);
  // Covers constructing the writers as well as writing, so a std::exception from either is
  // reported below.
  try {
    switch (format) {
    case TSaveFormat::ScoutList:
      TScoutList(target, Contents()).WriteFile(Interested);
      break;
    case TSaveFormat::CSV:
      TCSVWriter(target, Contents(), VisibleColumnsInDisplayOrder(*Parts.ListView->header()),
                 RowsInDisplayOrder(*Parts.PlayerModel))
          .WriteList();
      break;
    case TSaveFormat::Text:
      TTXTWriter(target, Contents(), VisibleColumnsInDisplayOrder(*Parts.ListView->header()),
                 RowsInDisplayOrder(*Parts.PlayerModel))
          .WriteList();
      break;
    // Already turned away above; listed so that the switch names every format.
    case TSaveFormat::None:
      break;
    }
  } catch (const std::exception &error) {
    // The writers replace a file only once the new one is complete, so the
    // old file is still there; the user learns why the new one is not.
    Parts.DialogService.ShowMessage(this, QMessageBox::Critical, "Save Error",
                                    QString::fromStdString(error.what()));
  }
}

} // namespace talvoran
