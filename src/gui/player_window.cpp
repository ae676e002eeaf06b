#include "player_window.h"

namespace talvoran {

TFfrmPlayer::TFfrmPlayer(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmPlayer");
  setWindowTitle("Player Name (Club)");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(481, 330);
}

void TFfrmPlayer::ShowPlayer(const TStaffRecord &person) {
  (void)person; // the pages that show the person come with the details window
  exec();
}

} // namespace talvoran
