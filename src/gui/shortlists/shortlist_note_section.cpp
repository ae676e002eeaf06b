/*
 * Shows and edits one person's note, with TShortlistsCommand as the keeper of the text. ShowFor
 * fetches the note and hides the line when there is none, Store hands an edit back, and
 * NotesChanged refreshes the line after edits made elsewhere.
 */
#include "shortlists/shortlist_note_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "shortlists/shortlists_command.h"

namespace talvoran {

TShortlistNoteSection::TShortlistNoteSection(TShortlistsCommand &shortlists, QWidget *parent)
    : QWidget(parent), Shortlists(shortlists) {
  setObjectName("FpnlShortlistNote");
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *label = new QLabel("&Note:", this);
  Edit = new QLineEdit(this);
  Edit->setObjectName("FedtShortlistNote");
  label->setBuddy(Edit);
  layout->addWidget(label);
  layout->addWidget(Edit, 1);
  connect(Edit, &QLineEdit::editingFinished, this, &TShortlistNoteSection::Store);
  // The column shows an edit made here, and this line one made there.
  connect(&Shortlists, &TShortlistsCommand::NotesChanged, this, [this] {
    // Text the user is still typing here must not be replaced.
    if (Person && isVisible() && !Edit->hasFocus())
      ShowFor(*Person);
  });
  hide();
}

void TShortlistNoteSection::ShowFor(const TStaffRecord &person) {
  const std::optional<std::string> note = Shortlists.NoteOf(person);
  Person = note ? &person : nullptr;
  Edit->setText(note ? QString::fromStdString(*note) : QString());
  setVisible(note.has_value());
}

void TShortlistNoteSection::Store() {
  if (!Person)
    return;
  const std::string note = Edit->text().toStdString();
  // editingFinished can come twice, on Enter and again when the focus leaves; an unchanged note is
  // not written again.
  if (Shortlists.NoteOf(*Person) == note)
    return;
  if (!Shortlists.SetNote(*Person, note))
    ShowFor(*Person);
}

} // namespace talvoran
