/*
 * A modal dialog that picks a club from a drop-down or by its typed name. RebuildClubList fills
 * the drop-down and leaves nothing chosen; SelectedClub turns its text back into a club record.
 * The entries hold pointers to the database's records, not copies, so the list must be rebuilt
 * when those records go or move.
 */
#include "club_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ansi_codec.h"
#include "data/database.h"
#include "dialog_buttons.h"

namespace talvoran {

TFfrmClub::TFfrmClub(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmClub");
  setWindowTitle("Choose Club");
  // A fixed dialog without title-bar buttons: it closes through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  FcmbClub = new QComboBox(this);
  FcmbClub->setObjectName("FcmbClub");
  FcmbClub->setEditable(true);
  // Otherwise Enter would add the typed text as an entry that has no club behind it.
  FcmbClub->setInsertPolicy(QComboBox::NoInsert);
  FcmbClub->setMaxVisibleItems(16);
  FcmbClub->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  FcmbClub->setMinimumContentsLength(18);

  const TDialogButtons buttons = MakeDialogButtons(*this);
  FbtnOK = buttons.OK;
  FbtnCancel = buttons.Cancel;
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(FcmbClub);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFfrmClub::RebuildClubList(const TXelDatabase &database) {
  const TAnsiCodec codec;
  FcmbClub->clear();
  FcmbClub->setCurrentIndex(-1);
  FcmbClub->setEditText({});
  for (const TClubRecord &club : database.Clubs())
    FcmbClub->addItem(codec.ToQString(club.ShortName.View()), QVariant::fromValue(&club));
  // Qt makes the first item added to an empty box current, so the choice is cleared again after
  // filling.
  FcmbClub->setCurrentIndex(-1);
  FcmbClub->setEditText({});
}

const TClubRecord *TFfrmClub::SelectedClub() const {
  const QString text = FcmbClub->currentText();
  // The current entry is tried first: where two clubs share a short name, findText would give the
  // first one, not the one picked.
  int entry = FcmbClub->currentIndex();
  // An editable drop-down's text may have been typed over the selection:
  // the entry it names (letter case aside) counts, else none.
  if (entry < 0 || FcmbClub->itemText(entry) != text)
    entry = text.isEmpty() ? -1 : FcmbClub->findText(text, Qt::MatchFixedString);
  if (entry < 0)
    return nullptr;
  return FcmbClub->itemData(entry).value<const TClubRecord *>();
}

} // namespace talvoran
