// TSaveCommand: File > Save (FactSave, Ctrl+S): writing the result list as
// a scout list, CSV or text table to the file chosen in the save dialog,
// which starts in the save folder; the save folder becomes the chosen file's.
// Enabled while the list shows anyone. A file that cannot be written leaves
// the old one as it was and says why.
//
// What the Save command writes: The format is chosen by the extension
// of the chosen file name (ExportFormatOfFile), never by the filter picked in
// the save dialog; the scout list follows the list's own order, the CSV and
// text tables the result list as shown (its visible columns and rows in
// display order).
// While the quick filter narrows the list, the rows it shows are the list
// saved: the scout list holds them in list order, and the text table
// measures its columns over them.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QHeaderView;

namespace talvoran {

class TDialogService;
class TPlayerListModel;
class TPlayerListView;
class TUserSettings;

class TSaveCommand : public QObject {
  Q_OBJECT
public:
  // list: the rows and columns saved; window: the dialogs' owner.
  TSaveCommand(TUserSettings &settings, TDialogService &dialogs, TPlayerListView &list,
               QWidget &window);

  QAction *Action() const { return SaveAction; }
  void SaveList();

private:
  TUserSettings &Settings;
  TDialogService &Dialogs;
  TPlayerListView &List;
  QWidget &Window;
  QAction *SaveAction;
};

// The header's shown columns (column indexes), leftmost first.
std::vector<int> VisibleColumnsInDisplayOrder(const QHeaderView &header);
// The list indices of model's rows, top row first.
std::vector<std::int32_t> RowsInDisplayOrder(const TPlayerListModel &model);

} // namespace talvoran
