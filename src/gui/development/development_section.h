// TDevelopmentSection: the part of the details window that shows, while the
// open game is compared with an earlier save, what changed for the person
// since then: "Since D.M.YYYY:", then what moved, old → new: ability,
// potential ability, value, wage and club first, then every 1-20 attribute;
// a rise in green-blue with ▲, a fall in orange with ▼, so that it reads
// without colour too (a club change has neither). Hidden without an earlier
// save.
#pragma once

#include <QWidget>

#include "common/ansi_codec.h"

class QGridLayout;
class QLabel;

namespace talvoran {

class TProgress;
struct TStaffRecord;

class TDevelopmentSection : public QWidget {
  Q_OBJECT
public:
  explicit TDevelopmentSection(QWidget *parent = nullptr);

  // person belongs to the newer game of development; null development hides
  // the section.
  void ShowFor(const TStaffRecord &person, const TProgress *development);

  // The texts shown, heading first (for tests).
  QStringList Texts() const;

private:
  TAnsiCodec Codec;
  QLabel *Heading = nullptr;
  QGridLayout *Changes = nullptr;
};

} // namespace talvoran
