// The four pages of the player details window: the two attribute grids laid
// out from the core's grid table (with the rating chart beside the scout
// ratings) and the two pages of line captions beside their values. Sizes
// are the classic dialog's pixels, grown with the font in use; a text wider
// than its place widens its column instead of being cut off.
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <array>
#include <climits>

#include "common/ascii_text.h"
#include "common/design_metrics.h"
#include "details/details_labels.h"
#include "details/player_attribute_scale.h"
#include "details/player_rating_chart.h"
#include "details/player_window.h"

namespace talvoran {

namespace {

constexpr int AttributeRows = 12;
constexpr int AttributeColumns = 3;

// Grid columns per attribute column: caption, value, gap before the next.
constexpr int CaptionColumn(int column) {
  return 3 * (column - 1);
}
constexpr int ValueColumn(int column) {
  return CaptionColumn(column) + 1;
}
constexpr int GapColumn(int column) {
  return CaptionColumn(column) + 2;
}

// Values on the 1-20 scale; ability and reputations have scales of their own.
bool OnAttributeScale(const TDetailsGridCell &cell) {
  return cell.Kind == TDetailsCellKind::Attribute && cell.Field &&
         talvoran::OnAttributeScale(*cell.Field);
}

// Room for the widest value a cell shows, in bold (high values are bold) and
// with a little space around it, so that the window keeps its size from one
// person to the next. The classic widths allow about seven pixels a digit.
int WidestValueWidth(const TDetailsGridCell &cell, const QLabel &label) {
  QFont bold = label.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const QString widest = cell.Kind == TDetailsCellKind::ScoutRating
                             ? "100" + QLocale::system().decimalPoint() + "00 %"
                             : QString(std::max(2, cell.ValueWidth / 7), '8');
  return metrics.horizontalAdvance(widest) + metrics.averageCharWidth();
}

} // namespace

QLabel *TPlayerWindow::NewTextLabel(TDetailsField field, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(DetailsLabelName(field));
  // Names from a saved game are never markup.
  label->setTextFormat(Qt::PlainText);
  TextLabels[static_cast<std::size_t>(field)] = label;
  return label;
}

QWidget *TPlayerWindow::BuildGridPage(TDetailsPage page, const char *name) {
  auto *widget = new QWidget;
  widget->setObjectName(name);
  const QFontMetrics metrics = fontMetrics();
  const auto px = [&metrics](int pixels) { return DesignPixels(pixels, metrics); };

  auto *grid = new QGridLayout(widget);
  grid->setContentsMargins(px(8), px(8), px(8), px(8));
  // A little air between a caption and its value.
  grid->setHorizontalSpacing(px(3));
  // Rows at a fixed pitch with no spacing, so that the rating chart's seven
  // bands line up with the seven rating rows it spans.
  grid->setVerticalSpacing(0);
  for (int row = 0; row < AttributeRows; ++row)
    grid->setRowMinimumHeight(row, px(16));
  grid->setRowStretch(AttributeRows, 1);

  // Per attribute column: where its value labels begin and end.
  std::array<int, AttributeColumns> valueLeft;
  std::array<int, AttributeColumns> valueRight{};
  valueLeft.fill(INT_MAX);
  int firstRatingRow = INT_MAX, ratingRows = 0;
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.Page != page || !cell.Field)
      continue;
    const auto c = static_cast<std::size_t>(cell.Column - 1);
    valueLeft[c] = std::min(valueLeft[c], cell.ValueLeft);
    valueRight[c] = std::max(valueRight[c], cell.ValueLeft + cell.ValueWidth);
    if (cell.Kind == TDetailsCellKind::ScoutRating) {
      firstRatingRow = std::min(firstRatingRow, cell.Row);
      ++ratingRows;
    }
  }
  for (int column = 1; column <= AttributeColumns; ++column) {
    const auto c = static_cast<std::size_t>(column - 1);
    if (valueRight[c] == 0)
      continue;
    grid->setColumnMinimumWidth(CaptionColumn(column),
                                px(valueLeft[c] - DetailsCaptionLeft(column)));
    grid->setColumnMinimumWidth(ValueColumn(column), px(valueRight[c] - valueLeft[c]));
    if (column < AttributeColumns)
      grid->setColumnMinimumWidth(GapColumn(column),
                                  px(DetailsCaptionLeft(column + 1) - valueRight[c]));
  }

  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.Page != page)
      continue;
    const int row = cell.Row - 1;
    auto *caption = new QLabel(AsciiText(cell.Caption), widget);
    caption->setObjectName(DetailsCaptionLabelName(cell));
    if (cell.RatingRow >= 0)
      RatingCaptions[static_cast<std::size_t>(cell.RatingRow)] = caption;
    if (cell.Kind == TDetailsCellKind::Heading) {
      RatingsHeading = caption;
      QFont font = caption->font();
      font.setBold(true);
      font.setUnderline(true);
      caption->setFont(font);
      grid->addWidget(caption, row, CaptionColumn(cell.Column), 1, 2, Qt::AlignVCenter);
      continue;
    }
    grid->addWidget(caption, row, CaptionColumn(cell.Column), Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *value = NewTextLabel(*cell.Field, widget);
    const bool rating = cell.Kind == TDetailsCellKind::ScoutRating;
    value->setText(rating ? "100,00 %" : "20"); // placeholders; every showing overwrites them
    value->setMinimumWidth(std::max(px(cell.ValueWidth), WidestValueWidth(cell, *value)));
    const Qt::Alignment horizontal =
        cell.ValueAlignment == TDetailsValueAlignment::Center ? Qt::AlignHCenter : Qt::AlignRight;
    value->setAlignment(horizontal | Qt::AlignVCenter);
    grid->addWidget(value, row, ValueColumn(cell.Column), horizontal | Qt::AlignVCenter);
    if (OnAttributeScale(cell))
      ScaledValues.insert(value);
  }

  if (ratingRows > 0) {
    Parts.RatingChart = new TScoutRatingChart(widget);
    grid->setColumnMinimumWidth(GapColumn(AttributeColumns), px(8));
    grid->addWidget(Parts.RatingChart, firstRatingRow - 1, GapColumn(AttributeColumns) + 1,
                    ratingRows, 1);
  }
  return widget;
}

QWidget *TPlayerWindow::BuildLinesPage(const char *name, TDetailsField labels, int labelsWidth,
                                       TDetailsField information, int informationLeft,
                                       int informationWidth) {
  auto *widget = new QWidget;
  widget->setObjectName(name);
  const QFontMetrics metrics = fontMetrics();
  const auto px = [&metrics](int pixels) { return DesignPixels(pixels, metrics); };
  constexpr int Left = 8, Top = 8, Height = 185;
  // The most lines a page holds: seven contract lines, three bonuses and five
  // clauses. Room for all of them keeps the window's size from one person to
  // the next.
  constexpr int MostLines = 15;

  auto *grid = new QGridLayout(widget);
  grid->setContentsMargins(px(Left), px(Top), px(Left), px(Top));
  grid->setSpacing(0);
  // The two labels hold the same number of lines in the same font, so each
  // caption stands level with its value.
  QLabel *captions = NewTextLabel(labels, widget);
  QLabel *values = NewTextLabel(information, widget);
  captions->setMinimumWidth(px(labelsWidth));
  values->setMinimumWidth(px(informationWidth));
  grid->setColumnMinimumWidth(1, px(informationLeft - Left - labelsWidth));
  values->setText(QString(MostLines - 1, '\n'));
  grid->setRowMinimumHeight(0, std::max(px(Height), values->sizeHint().height()));
  values->clear();
  grid->addWidget(captions, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(values, 0, 2, Qt::AlignLeft | Qt::AlignTop);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);
  return widget;
}

} // namespace talvoran
