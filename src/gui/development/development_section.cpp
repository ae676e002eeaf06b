/*
 * Lists what changed for one person between the earlier save and the current one, as short labels
 * in a grid under a bold heading. ShowFor empties the grid, then adds a label for each value that
 * differs, and last words the heading by whether the person was found and whether the grid stayed
 * empty. Without a comparison the section hides itself.
 */
#include "development/development_section.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <optional>

#include "progress/progress.h"
#include "text/number_format.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

constexpr int ChangeColumns = 3;
const QColor Rise(0, 128, 160); // green-blue
const QColor Fall(214, 108, 0); // orange

// The details window's caption of a tracked attribute, without its colon.
QString CaptionOf(const TAttributeChange &change) {
  // An index past the criteria table stands for one of the feet, which are told apart by field
  // name.
  if (change.Attribute < AttributeCriteria.size()) {
    std::string_view caption = AttributeCriteria[change.Attribute].Caption;
    if (caption.ends_with(':'))
      caption.remove_suffix(1);
    // The details window keeps the record's spelling as its label; this
    // section is read as a sentence.
    if (caption == "Loyality")
      return QStringLiteral("Loyalty");
    // The size is passed along because the view, once its colon is cut, no longer ends where the
    // underlying text does.
    return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
  }
  return change.FieldName() == "LeftFoot" ? QStringLiteral("Left Foot")
                                          : QStringLiteral("Right Foot");
}

// The club's name, or "no club".
QString ClubText(const TStaffRecord &person, const TAnsiCodec &codec) {
  return person.Club ? codec.ToQString(person.Club->Name.View()) : QStringLiteral("no club");
}

} // namespace

TDevelopmentSection::TDevelopmentSection(QWidget *parent) : QWidget(parent) {
  setObjectName("FpnlProgress");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Heading = new QLabel(this);
  Heading->setObjectName("FlblProgressSince");
  QFont bold = Heading->font();
  bold.setBold(true);
  Heading->setFont(bold);
  layout->addWidget(Heading);
  Changes = new QGridLayout;
  Changes->setHorizontalSpacing(fontMetrics().averageCharWidth() * 3);
  layout->addLayout(Changes);
  // Stays hidden until ShowFor is given a comparison.
  hide();
}

void TDevelopmentSection::ShowFor(const TStaffRecord &person, const TProgress *development) {
  // takeAt only detaches an item, so label and item are deleted separately. This comes before the
  // early return, and the empty grid is what the count below relies on.
  while (QLayoutItem *item = Changes->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (!development) {
    hide();
    return;
  }
  const QString since =
      "Since " + Codec.ToQString(GameDateToStr(development->Older().CurrentDate())) + ":";
  const TProgressRow *row = development->Find(person);
  if (row) {
    int index = 0;
    // Places labels row by row: the fifth, index 4, lands in row 1, column 1. An empty up means a
    // change without direction and gets neither arrow nor colour; otherwise the arrow says the
    // same as the colour.
    const auto add = [this, &index](const QString &text, std::optional<bool> up) {
      auto *label = new QLabel(text, this);
      if (up) {
        label->setText(text + (*up ? QStringLiteral(" \u25B2") : QStringLiteral(" \u25BC")));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *up ? Rise : Fall);
        label->setPalette(palette);
      }
      Changes->addWidget(label, index / ChangeColumns, index % ChangeColumns);
      ++index;
    };
    // Equal values add nothing. An ability going from 120 to 135 becomes "Ability 120 → 135", to
    // which add appends the rising arrow.
    const auto moved = [&add](const QString &caption, auto old, auto now, const auto &text) {
      if (old != now)
        add(QString("%1 %2 \u2192 %3").arg(caption, text(old), text(now)), now > old);
    };
    const auto number = [](auto value) { return QString::number(value); };
    const TNumberFormat format = NumberFormatFromLocale(QLocale::system());
    const auto money = [this, &format](std::int64_t value) {
      return Codec.ToQString(FormatMoney(value, format));
    };
    // What a scout looks at first, then the attributes.
    moved("Ability", row->Old->Player->CurrentAbility, row->New->Player->CurrentAbility, number);
    moved("Potential Ability", row->Old->Player->PotentialAbility,
          row->New->Player->PotentialAbility, number);
    moved("Value", std::int64_t{row->Old->Value}, std::int64_t{row->New->Value}, money);
    moved("Wage", std::int64_t{row->Old->Wage}, std::int64_t{row->New->Wage}, money);
    // Clubs are compared by the text shown, so the line appears just when its two sides read
    // differently.
    const QString oldClub = ClubText(*row->Old, Codec);
    const QString newClub = ClubText(*row->New, Codec);
    if (oldClub != newClub)
      add(QString("Club %1 \u2192 %2").arg(oldClub, newClub), std::nullopt);
    for (const TAttributeChange &change : row->Changes)
      moved(CaptionOf(change), change.Old, change.New, number);
  }
  // Tested before the count, since a person who was not found leaves the grid empty too.
  if (!row)
    Heading->setText(since + " not in the earlier save.");
  else if (Changes->count() == 0)
    Heading->setText(since + " nothing changed.");
  else
    Heading->setText(since);
  show();
}

// The heading comes first, then the changes in the order they were added.
QStringList TDevelopmentSection::Texts() const {
  QStringList texts{Heading->text()};
  for (int i = 0; i < Changes->count(); ++i)
    if (const auto *label = qobject_cast<const QLabel *>(Changes->itemAt(i)->widget()))
      texts << label->text();
  return texts;
}

} // namespace talvoran
