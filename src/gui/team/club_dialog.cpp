/*
 * Offers the clubs of a database in an editable drop-down whose entries carry pointers to the club
 * records. RebuildClubList fills it and SelectedClub turns the current entry or typed text back
 * into a record. The pointers lead into the database's own club list, so the drop-down must be
 * rebuilt when that list is replaced.
 */
#include "team/club_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ansi_codec.h"
#include "data/database.h"
#include "dialogs/dialog_buttons.h"

namespace talvoran {

TClubDialog::TClubDialog(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmClub");
  setWindowTitle("Choose Club");
  // A fixed dialog without title-bar buttons: it closes through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  Parts.ClubList = new QComboBox(this);
  Parts.ClubList->setObjectName("FcmbClub");
  Parts.ClubList->setEditable(true);
  // Otherwise Enter would add the typed text as an entry that carries no club.
  Parts.ClubList->setInsertPolicy(QComboBox::NoInsert);
  Parts.ClubList->setMaxVisibleItems(16);
  Parts.ClubList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Parts.ClubList->setMinimumContentsLength(18);

  const TDialogButtons buttons = MakeDialogButtons(*this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Parts.ClubList);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TClubDialog::RebuildClubList(const TXelDatabase &database) {
  const TAnsiCodec codec;
  Parts.ClubList->clear();
  Parts.ClubList->setCurrentIndex(-1);
  Parts.ClubList->setEditText({});
  for (const TClubRecord &club : database.Clubs())
    Parts.ClubList->addItem(codec.ToQString(club.ShortName.View()), QVariant::fromValue(&club));
  // Adding to an empty drop-down makes the first entry current, so the selection is cleared again
  // after the loop.
  Parts.ClubList->setCurrentIndex(-1);
  Parts.ClubList->setEditText({});
}

// An entry whose text is unchanged is taken by its index, so the second of two clubs with the same
// short name can be picked from the list. Typed text finds the first match.
const TClubRecord *TClubDialog::SelectedClub() const {
  const QString text = Parts.ClubList->currentText();
  int entry = Parts.ClubList->currentIndex();
  // An editable drop-down's text may have been typed over the selection:
  // the entry it names (letter case aside) counts, else none.
  if (entry < 0 || Parts.ClubList->itemText(entry) != text)
    entry = text.isEmpty() ? -1 : Parts.ClubList->findText(text, Qt::MatchFixedString);
  if (entry < 0)
    return nullptr;
  return Parts.ClubList->itemData(entry).value<const TClubRecord *>();
}

} // namespace talvoran
