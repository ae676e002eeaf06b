#include "export/save_command.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <filesystem>

#include "common/action.h"
#include "common/ascii_text.h"
#include "common/folder_paths.h"
#include "dialogs/dialog_service.h"
#include "export/export_formats.h"
#include "export/safe_file.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/quick_filter.h"
#include "settings/user_settings.h"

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
    // The formats write the list's own columns, which come first; the
    // columns of a feature (the development's) are not the list's.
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

TSaveCommand::TSaveCommand(TUserSettings &settings, TDialogService &dialogs, TPlayerListView &list,
                           QWidget &window)
    : QObject(&window), Settings(settings), Dialogs(dialogs), List(list), Window(window) {
  SaveAction = MakeAction(this,
                          {.Name = "FactSave",
                           .Text = "&Save",
                           .Icon = ThemeIcon("document-save", QStyle::SP_DialogSaveButton),
                           .Shortcuts = {QKeySequence("Ctrl+S")},
                           .Enabled = false},
                          [this] { SaveList(); });
  // New rows (a search, an open) or the quick filter narrowing them.
  const TPlayerListModel *model = List.PlayerModel();
  const auto enable = [this, model] { SaveAction->setEnabled(model->rowCount() > 0); };
  connect(model, &QAbstractItemModel::modelReset, this, enable);
  connect(model, &QAbstractItemModel::layoutChanged, this, enable);
}

void TSaveCommand::SaveList() {
  const QString path =
      Dialogs.GetSaveFileName(&Window, "Save a Scout List", Settings.SaveDir(), SaveFilter());
  if (path.isEmpty())
    return;

  const TExportFormat *format = ExportFormatOfFile(QFileInfo(path).fileName().toStdString());
  if (!format) {
    Dialogs.ShowMessage(
        &Window, QMessageBox::Warning, "Nothing Saved",
        QString("Nothing was saved: \"%1\" does not end in one of the extensions that can be "
                "saved.\n\nA list is saved as a scout list (.pls), as CSV (.csv) or as a text "
                "file (.txt); the extension is compared exactly, in lower case.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())));
    return;
  }

  Settings.SetSaveDir(FolderOf(path));
  const std::filesystem::path target = FileSystemPath(path);
  // The rows shown are the list saved: all of it, or what the quick filter
  // leaves of it.
  const TPlayerListModel &model = *List.PlayerModel();
  const TShownRows shown = ShownRows(model.Contents(), RowsInDisplayOrder(model));
  const TExportRequest request{shown.Contents, VisibleColumnsInDisplayOrder(*List.header()),
                               shown.Rows, Settings.Interested()};
  try {
    ReplaceFile(target, [&](TOutput &output) { format->Write(output, request); });
  } catch (const std::exception &error) {
    // The file is replaced only once the new one is complete, so the old
    // file is still there; the user learns why the new one is not.
    Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Save Error",
                        QString::fromStdString(error.what()));
  }
}

} // namespace talvoran
