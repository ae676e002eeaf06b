/*
 * Builds a modal dialog around a two-level tree and refills that tree from scratch on each
 * ShowDepth call. The constructor settles columns and buttons; ShowDepth turns the classes that
 * SquadDepth returns into headings with numbered players below. The items hold finished text, so a
 * later change in the ratings shows only after another call.
 */
#include "squad/squad_depth_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ansi_codec.h"
#include "common/design_metrics.h"
#include "squad/squad_depth.h"
#include "text/person_names.h"

namespace talvoran {

namespace {

constexpr int DesignWidth = 360;
constexpr int DesignHeight = 420;

} // namespace

TSquadDepthDialog::TSquadDepthDialog(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmSquadDepth");
  setWindowTitle("Squad Depth");
  setModal(true);

  DepthTree = new QTreeWidget(this);
  DepthTree->setObjectName("FtvSquadDepth");
  DepthTree->setColumnCount(3);
  DepthTree->setHeaderLabels({"#", "Name", "Rating"});
  // With neither branch marks nor expandable items the user can't fold a heading, so the tree
  // reads as a grouped list.
  DepthTree->setRootIsDecorated(false);
  DepthTree->setItemsExpandable(false);
  DepthTree->setUniformRowHeights(true);
  DepthTree->setSelectionMode(QAbstractItemView::NoSelection);
  // The last section would otherwise take the spare width, which is meant for the names in the
  // middle.
  DepthTree->header()->setStretchLastSection(false);
  DepthTree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  DepthTree->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  DepthTree->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName("FbtnClose");
  // Close has the reject role, so a click on it arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(DepthTree);
  layout->addWidget(buttons);
  resize(DesignPixels(DesignWidth, fontMetrics()), DesignPixels(DesignHeight, fontMetrics()));
}

void TSquadDepthDialog::ShowDepth(const TRatingStore &ratings, const TClubRecord &club,
                                  const TNumberFormat &format) {
  const TAnsiCodec codec;
  setWindowTitle("Squad Depth \u2014 " + codec.ToQString(club.ShortName.View()));
  DepthTree->clear();
  const TRatingProfile &profile = ratings.Profile();
  QFont bold = DepthTree->font();
  bold.setBold(true);
  for (const TClassDepth &depth : SquadDepth(ratings, club)) {
    // Class is used as an index into Classes, so the depth and the profile must come from the same
    // rating store.
    const TRatingClass &cls = profile.Classes[static_cast<std::size_t>(depth.Class)];
    auto *heading = new QTreeWidgetItem(DepthTree);
    heading->setText(0, QString::fromStdString(cls.Name) + " (" + QString::fromStdString(cls.Code) +
                            ")");
    heading->setFont(0, bold);
    // Spanning works only on an item that is already in a tree, hence the tree as its parent on
    // creation.
    heading->setFirstColumnSpanned(true);
    if (depth.Players.empty()) {
      auto *none = new QTreeWidgetItem(heading);
      none->setText(1, "(none)");
      none->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    // Ranks start at 1 again under each heading and follow the order of Players, so equal ratings
    // still get different numbers.
    int rank = 0;
    for (const TDepthPlayer &player : depth.Players) {
      auto *item = new QTreeWidgetItem(heading);
      item->setText(0, QString::number(++rank));
      item->setText(1, codec.ToQString(ListName(*player.Person)));
      item->setText(2, codec.ToQString(FormatRating(player.Rating, format)));
      item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
      item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  // Items start collapsed and the user can't open them, so this has to come after the filling.
  DepthTree->expandAll();
  // The headings span the row: the rank column is as wide as a rank.
  DepthTree->header()->resizeSection(0, fontMetrics().horizontalAdvance("0000"));
  // Measured last, so that the width fits the ratings just written.
  DepthTree->resizeColumnToContents(2);
}

} // namespace talvoran
