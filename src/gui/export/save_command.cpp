// Save: writing the result list as a scout list, CSV or text table.
#include "export/save_command.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStringList>

#include <exception>
#include <filesystem>

#include "app/main_window.h"
#include "common/ascii_text.h"
#include "common/folder_paths.h"
#include "export/export_formats.h"
#include "export/safe_file.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/quick_filter.h"

namespace talvoran {

namespace {

// The save dialog's filter, one entry per format.
QString SaveFilter() {
  QStringList entries;
  for (const TExportFormat &format : ExportFormats())
    entries << AsciiText(format.Filter);
  return entries.join(";;");
}

} // namespace

std::vector<int> VisibleColumnsInDisplayOrder(const QHeaderView &header) {
  std::vector<int> columns;
  for (int position = 0; position < header.count(); ++position) {
    const int column = header.logicalIndex(position);
    // The progress columns are the comparison's, not the list's.
    if (!header.isSectionHidden(column) && column < ColumnCount)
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
      Parts.DialogService.GetSaveFileName(this, "Save a Scout List", SaveDir, SaveFilter());
  if (path.isEmpty())
    return;

  const TExportFormat *format = ExportFormatOfFile(QFileInfo(path).fileName().toStdString());
  if (!format) {
    Parts.DialogService.ShowMessage(
        this, QMessageBox::Warning, "Nothing Saved",
        QString("Nothing was saved: \"%1\" does not end in one of the extensions that can be "
                "saved.\n\nA list is saved as a scout list (.pls), as CSV (.csv) or as a text "
                "file (.txt); the extension is compared exactly, in lower case.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())));
    return;
  }

  SaveDir = FolderOf(path);
  const std::filesystem::path target = FileSystemPath(path);
  // The rows shown are the list saved: all of it, or what the quick filter
  // leaves of it.
  const TShownRows shown = ShownRows(Contents(), RowsInDisplayOrder(*Parts.PlayerModel));
  const TExportRequest request{shown.Contents,
                               VisibleColumnsInDisplayOrder(*Parts.ListView->header()), shown.Rows,
                               Interested};
  try {
    ReplaceFile(target, [&](TOutput &output) { format->Write(output, request); });
  } catch (const std::exception &error) {
    // The file is replaced only once the new one is complete, so the old
    // file is still there; the user learns why the new one is not.
    Parts.DialogService.ShowMessage(this, QMessageBox::Critical, "Save Error",
                                    QString::fromStdString(error.what()));
  }
}

} // namespace talvoran
