// TFfrmPlayer: the player details window. For now an empty window with its
// name and design-time caption; ShowPlayer shows it modally and will fill
// every page from the person's records once the details window is built.
#pragma once

#include <QDialog>

namespace talvoran {

struct TStaffRecord;

class TFfrmPlayer : public QDialog {
  Q_OBJECT
public:
  explicit TFfrmPlayer(QWidget *parent = nullptr);

  void ShowPlayer(const TStaffRecord &person);
};

} // namespace talvoran
