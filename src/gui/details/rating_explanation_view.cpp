/*
 * Fills the class list from ExplainClasses and turns the selected row into a sentence and a bar
 * chart. Show stores the scheme pointer, the number format and the explanations before it rebuilds
 * the list; ShowClass reads that state, called by Show itself and by the list whenever its current
 * row changes. The row number serves as index into both Explained and the profile's Classes, so
 * the two have to run in the same order. Each list item carries its bare rating beside its text,
 * which is what the delegate draws the bar from.
 */
#include "details/rating_explanation_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/design_metrics.h"

namespace talvoran {

namespace {

// Show stores the rating here as a double and the delegate's paint reads it back; from UserRole
// upwards the roles are free of Qt's own.
constexpr int RatingRole = Qt::UserRole + 1;

QString Rating(double value, const TNumberFormat &format) {
  return QString::fromStdString(FormatRating(value, format));
}

// Both LabelWidth and paintEvent take the text from here, so the width measured is that of the
// text drawn. The arg calls apply to the second string alone, which keeps a percent sign in the
// input's words from being read as a place marker.
QString TermLabel(const TExplanationTerm &term) {
  return QString::fromStdString(InputWords(term.Input)) +
         QString(" %1 \u00D7 %2").arg(term.Value).arg(term.Weight);
}

// A class row: its text above a thin bar of its rating (0..100).
class TRatingBarDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The same amount that paint takes off the text's rectangle; the two must change together, or
    // the bar runs into the text.
    size.setHeight(size.height() + BarHeight(option) + 2);
    return size;
  }
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    QStyleOptionViewItem text = option;
    // With a font 16 pixels high the bar is 4: the text ends 6 pixels above the row's bottom edge,
    // the track starts 5 above it and two pixel rows stay free underneath.
    text.rect.setBottom(option.rect.bottom() - BarHeight(option) - 2);
    QStyledItemDelegate::paint(painter, text, index);
    // An item without the role reads as 0, and the clamp keeps the bar inside its track.
    const double rating = std::clamp(index.data(RatingRole).toDouble(), 0.0, 100.0);
    const QRect track(option.rect.left() + 4, option.rect.bottom() - BarHeight(option) - 1,
                      option.rect.width() - 8, BarHeight(option));
    painter->fillRect(track, option.palette.color(QPalette::Mid));
    // A rating of 62.5 on a track of 120 pixels fills 75. darker(100) returns the colour
    // unchanged, so only a selected row gets the deeper shade.
    painter->fillRect(QRect(track.left(), track.top(),
                            static_cast<int>(std::lround(track.width() * rating / 100.0)),
                            track.height()),
                      option.palette.color(QPalette::Highlight)
                          .darker(option.state & QStyle::State_Selected ? 150 : 100));
  }

private:
  static int BarHeight(const QStyleOptionViewItem &option) {
    return std::max(3, option.fontMetrics.height() / 4);
  }
};

} // namespace

TPointsChart::TPointsChart(QWidget *parent) : QWidget(parent) {
  setObjectName("FchtExplanation");
  setAccessibleName("Points of each input");
}

void TPointsChart::SetTerms(std::vector<TExplanationTerm> terms, TNumberFormat format) {
  Shown = std::move(terms);
  Format = std::move(format);
  // The size hint depends on the terms, so the scroll area has to be told to ask again; the
  // repaint is requested separately because new terms may well need the same size.
  updateGeometry();
  update();
}

int TPointsChart::RowHeight() const {
  return fontMetrics().height() + 2;
}

int TPointsChart::LabelWidth() const {
  int width = 0;
  for (const TExplanationTerm &term : Shown)
    width = std::max(width, fontMetrics().horizontalAdvance(TermLabel(term)));
  return width;
}

QSize TPointsChart::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  // The design pixels leave room for bar and number beside the labels. Counting at least one row
  // keeps an empty chart from having no height.
  return {LabelWidth() + DesignPixels(150, metrics),
          std::max(1, static_cast<int>(Shown.size())) * RowHeight()};
}

void TPointsChart::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int labelWidth = LabelWidth() + metrics.horizontalAdvance("  ");
  const int numberWidth = metrics.horizontalAdvance(" 100.00");
  // What labels and numbers leave over; the longest bar fills it and its number still fits at the
  // right edge. In a very narrow widget it stays at one pixel instead of going negative.
  const int trackWidth = std::max(1, width() - labelWidth - numberWidth);
  // Bars are scaled to the largest term of this class, so their lengths compare inputs within one
  // class, not between classes. On a track of 200 pixels with 40 points as the largest, 10 points
  // give 50 pixels. If no term has positive points, each length is 0 and nothing is divided by
  // zero.
  double largest = 0;
  for (const TExplanationTerm &term : Shown)
    largest = std::max(largest, term.Points);
  const QColor bar = palette().color(QPalette::Highlight);
  for (std::size_t i = 0; i < Shown.size(); ++i) {
    const TExplanationTerm &term = Shown[i];
    const QRect row(0, static_cast<int>(i) * RowHeight(), width(), RowHeight());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(row.adjusted(0, 0, -(width() - labelWidth), 0),
                     Qt::AlignLeft | Qt::AlignVCenter, TermLabel(term));
    const int length =
        largest > 0
            ? static_cast<int>(std::lround(trackWidth * std::max(0.0, term.Points) / largest))
            : 0;
    painter.fillRect(QRect(labelWidth, row.top() + 2, length, row.height() - 4), bar);
    painter.drawText(QRect(labelWidth + length, row.top(), numberWidth, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, " " + Rating(term.Points, Format));
  }
}

TRatingExplanationView::TRatingExplanationView(QWidget *parent) : QWidget(parent) {
  setObjectName("FtsRatings");
  Classes = new QListWidget(this);
  Classes->setObjectName("FlstRatingClasses");
  // A view does not take ownership of its delegate, so the list is also made its parent.
  Classes->setItemDelegate(new TRatingBarDelegate(Classes));
  Classes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Heading = new QLabel(this);
  Heading->setObjectName("FlblExplanation");
  Heading->setWordWrap(true);
  // Created without a parent because setWidget below hands it to the scroll area.
  Points = new TPointsChart;
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName("FsbExplanation");
  scroll->setWidget(Points);
  // Lets the chart widen with the viewport, so the bars use the room; its minimum size hint still
  // makes long lists scroll.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);

  auto *right = new QVBoxLayout;
  right->addWidget(Heading);
  right->addWidget(scroll, 1);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(Classes);
  layout->addLayout(right, 1);
  connect(Classes, &QListWidget::currentRowChanged, this, &TRatingExplanationView::ShowClass);
}

void TRatingExplanationView::Show(const TRatingScheme &scheme, const TStaffRecord &person,
                                  TNumberFormat format) {
  // Kept beyond this call: ShowClass looks up class names through it at each later selection.
  Scheme = &scheme;
  Format = std::move(format);
  Explained = ExplainClasses(scheme, person);
  // Clearing and refilling would otherwise call ShowClass while the list is half built. The block
  // lasts to the end of the method, which is why ShowClass is called by hand there.
  const QSignalBlocker block(Classes);
  Classes->clear();
  for (const TClassExplanation &explanation : Explained) {
    const TRatingClass &cls = scheme.Profile().Classes[static_cast<std::size_t>(explanation.Class)];
    auto *item = new QListWidgetItem(QString::fromStdString(cls.Name + " (" + cls.Code + "): ") +
                                     Rating(explanation.Rating, Format) + " %");
    item->setData(RatingRole, explanation.Rating);
    QFont font = Classes->font();
    font.setBold(explanation.Plays);
    item->setFont(font);
    item->setToolTip(explanation.Plays ? "Plays this class" : "Does not play this class");
    Classes->addItem(item);
  }
  // As wide as the longest class text (in bold, the widest it is drawn), so
  // that no rating is cut off.
  QFont bold = Classes->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widest = DesignPixels(120, fontMetrics());
  for (int row = 0; row < Classes->count(); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(Classes->item(row)->text()));
  // Text, frame on both sides, scroll bar and two characters of margin: 200 + 2 * 1 + 17 + 2 * 7 =
  // 233. The scroll bar is counted even when hidden, so its appearance covers no text.
  Classes->setFixedWidth(widest + 2 * Classes->frameWidth() +
                         Classes->verticalScrollBar()->sizeHint().width() +
                         metrics.averageCharWidth() * 2);
  const TScoutRating best = person.Player ? scheme.ScoutRating(person) : TScoutRating{};
  // A negative class selects the first row; an empty list gives -1, which ShowClass answers by
  // clearing the right side.
  const int selected = Explained.empty() ? -1 : std::max(0, best.Class);
  Classes->setCurrentRow(selected);
  ShowClass(selected);
}

void TRatingExplanationView::ShowClass(int cls) {
  // Row -1 means that nothing is selected, and Scheme is null until the first Show.
  if (cls < 0 || cls >= static_cast<int>(Explained.size()) || Scheme == nullptr) {
    Heading->clear();
    Points->SetTerms({}, Format);
    return;
  }
  const TClassExplanation &explanation = Explained[static_cast<std::size_t>(cls)];
  const TRatingClass &rated = Scheme->Profile().Classes[static_cast<std::size_t>(cls)];
  Heading->setText(QString::fromStdString(rated.Name) + ": " + Rating(explanation.Rating, Format) +
                   " % = the sum of the points below" +
                   (explanation.Plays ? QString() : QString(" (does not play it)")));
  Points->SetTerms(explanation.Terms, Format);
}

} // namespace talvoran
