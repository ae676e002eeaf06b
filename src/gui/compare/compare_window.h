// TCompareWindow: 2 to 6 players side by side. A table with one column per
// player and one line per item under the group headings Profile, Hidden,
// Ratings and Contract (the core's comparison, so every cell is the player's
// details text), and beside it a radar of the players' class ratings.
//
// The best value of a line is bold and underlined, and the 1-20 attributes
// wear the details window's colour scale, so the best values stand out
// without colour too. A player's column can be removed through the header's
// pop-up menu while more than two remain (the best values are worked out
// again); double-clicking a player's header asks for his details window.
//
// Nothing is cut short: a name, position or club too long for a column is
// put on two lines, and the window opens wide enough for the whole table and
// a readable radar when the screen allows (never narrower than it was).
//
// The window is resizable; the size the user gives it is kept in the
// program's settings (group "Compare") when a store is given, and restored
// at creation.
#pragma once

#include <QDialog>

#include <vector>

#include "common/ansi_codec.h"
#include "compare/player_comparison.h"
#include "rating/rating_scheme.h"

class QSettings;
class QSplitter;
class QTreeWidget;

namespace talvoran {

class TComparisonChart;

class TCompareWindow : public QDialog {
  Q_OBJECT
public:
  enum class TShowMode { Modal, NonBlocking };

  // settings: where the size is kept (none: the default size, nothing kept).
  explicit TCompareWindow(QWidget *parent = nullptr, QSettings *settings = nullptr);

  // Compares persons (2 to 6, each with playing data) as of currentDate,
  // rating them with scheme (the profile chosen in the program), and shows
  // the window.
  void ShowPlayers(const std::vector<const TStaffRecord *> &persons, const TGameDate &currentDate,
                   const TRatingScheme &scheme, TShowMode mode = TShowMode::Modal);
  // Drops the player in column position (0-based among the players) when more
  // than two remain.
  void RemovePlayer(int position);

  const TPlayerComparison &Comparison() const { return Compared; }
  QTreeWidget *Table() const { return Parts.Table; }
  TComparisonChart *Chart() const { return Parts.Chart; }

  static QSize DefaultSize(const QFontMetrics &metrics);

signals:
  void DetailsRequested(const TStaffRecord *person);

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

private:
  void Rebuild(const std::vector<const TStaffRecord *> &persons);
  void Fill();
  // Wide enough for the table beside a readable chart, high enough for the
  // chart, within the screen; the centre stays where it was.
  void GrowToFit();
  void FitSplitter();
  int TableWidth() const;
  void ShowHeaderMenu(const QPoint &position);

  TAnsiCodec Codec;
  QSettings *Settings;
  // The size the program gave the window: a window still at it was not
  // resized by the user, so nothing is stored when it closes.
  QSize ProgramSize;
  TRatingScheme Scheme;
  TGameDate CurrentDate{};
  TPlayerComparison Compared;
  // What the accessors above hand out, under the same names.
  struct TParts {
    QSplitter *Splitter = nullptr;
    QTreeWidget *Table = nullptr;
    TComparisonChart *Chart = nullptr;
  } Parts;
};

} // namespace talvoran
