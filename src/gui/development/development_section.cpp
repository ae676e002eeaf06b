#include "development/development_section.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "progress/progress.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

constexpr int ChangeColumns = 3;
const QColor Rise(0, 128, 160); // green-blue
const QColor Fall(214, 108, 0); // orange

// The details window's caption of a tracked attribute, without its colon.
QString CaptionOf(const TAttributeChange &change) {
  if (change.Attribute < AttributeCriteria.size()) {
    std::string_view caption = AttributeCriteria[change.Attribute].Caption;
    if (caption.ends_with(':'))
      caption.remove_suffix(1);
    return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
  }
  return change.FieldName() == "LeftFoot" ? QStringLiteral("Left Foot")
                                          : QStringLiteral("Right Foot");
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
  hide();
}

void TDevelopmentSection::ShowFor(const TStaffRecord &person, const TProgress *development) {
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
  if (!row)
    Heading->setText(since + " not in the earlier save.");
  else if (row->Changes.empty())
    Heading->setText(since + " no attribute changed.");
  else
    Heading->setText(since);
  if (row) {
    int index = 0;
    for (const TAttributeChange &change : row->Changes) {
      const bool up = change.New > change.Old;
      auto *label = new QLabel(QString("%1 %2 \u2192 %3 %4")
                                   .arg(CaptionOf(change))
                                   .arg(change.Old)
                                   .arg(change.New)
                                   .arg(up ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC")),
                               this);
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, up ? Rise : Fall);
      label->setPalette(palette);
      Changes->addWidget(label, index / ChangeColumns, index % ChangeColumns);
      ++index;
    }
  }
  show();
}

QStringList TDevelopmentSection::Texts() const {
  QStringList texts{Heading->text()};
  for (int i = 0; i < Changes->count(); ++i)
    if (const auto *label = qobject_cast<const QLabel *>(Changes->itemAt(i)->widget()))
      texts << label->text();
  return texts;
}

} // namespace talvoran
