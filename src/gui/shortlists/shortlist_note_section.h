// TShortlistNoteSection: the line FpnlShortlistNote under the player details
// window's pages, shown while the person there is on the shortlist the
// result list shows: his note (FedtShortlistNote), stored when the user
// leaves the field or presses Enter. A note that cannot be stored comes
// back as it was.
#pragma once

#include <QWidget>

class QLineEdit;

namespace talvoran {

struct TStaffRecord;
class TShortlistsCommand;

class TShortlistNoteSection : public QWidget {
  Q_OBJECT
public:
  TShortlistNoteSection(TShortlistsCommand &shortlists, QWidget *parent = nullptr);

  void ShowFor(const TStaffRecord &person);
  QLineEdit *Editor() const { return Edit; }

private:
  void Store();

  TShortlistsCommand &Shortlists;
  QLineEdit *Edit = nullptr;
  const TStaffRecord *Person = nullptr;
};

} // namespace talvoran
