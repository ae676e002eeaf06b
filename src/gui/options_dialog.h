// TFfrmOptions: the preferences dialog ("Preferences"). For now an empty
// window with its name and caption; its pages, the folders, the scout-list
// option and the column list come with the preferences command.
#pragma once

#include <QDialog>

namespace talvoran {

class TFfrmOptions : public QDialog {
  Q_OBJECT
public:
  explicit TFfrmOptions(QWidget *parent = nullptr);
};

} // namespace talvoran
