#include "compare/compare_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "common/design_metrics.h"
#include "compare/comparison_chart.h"
#include "details/player_attribute_scale.h"
#include "dialogs/window_placement.h"

namespace talvoran {

namespace {

constexpr auto SizeKey = "Compare/Size";

// Wider texts go on two lines.
int WrapWidth(const QFontMetrics &metrics) {
  return DesignPixels(100, metrics);
}

// A cell on the 1-20 scale wears the details window's colours.
void ApplyScale(QTreeWidgetItem &item, int column, const TComparisonRow &row, std::size_t p) {
  if (!row.Field || !OnAttributeScale(*row.Field) || !row.Values[p])
    return;
  const std::optional<TAttributeLook> look = AttributeLook(static_cast<int>(*row.Values[p]));
  if (!look)
    return;
  item.setBackground(column, look->Background);
  item.setForeground(column, look->Text);
}

// The text on two lines when it is wider than limit: broken at the blank or
// after the "/" that leaves the wider line shortest. A text without such a
// place stays on one line.
QString TextOnTwoLines(const QString &text, const QFontMetrics &metrics, int limit) {
  if (metrics.horizontalAdvance(text) <= limit)
    return text;
  QString best = text;
  int bestWidth = metrics.horizontalAdvance(text);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != ' ' && text[i] != '/')
      continue;
    const qsizetype second = i + 1;
    const QString first = text.left(text[i] == ' ' ? i : second);
    const int width =
        std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(text.mid(second)));
    if (width < bestWidth) {
      bestWidth = width;
      best = first + '\n' + text.mid(second);
    }
  }
  return best;
}

// Shows the players' cells on two lines where they are long (the item keeps
// its whole text), so a column's width follows from the longer line.
class TTwoLineCellDelegate : public QStyledItemDelegate {
public:
  TTwoLineCellDelegate(int limit, QObject *parent) : QStyledItemDelegate(parent), Limit(limit) {}

protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The style breaks a cell's text at line separators only.
    if (index.column() > 0)
      option->text = TextOnTwoLines(option->text, option->fontMetrics, Limit)
                         .replace('\n', QChar::LineSeparator);
  }

private:
  int Limit;
};

} // namespace

TCompareWindow::TCompareWindow(QWidget *parent, QSettings *settings)
    : QDialog(parent), Settings(settings) {
  setObjectName("FfrmCompare");
  setWindowTitle("Compare Players");
  setSizeGripEnabled(true);

  Parts.Table = new QTreeWidget;
  Parts.Table->setObjectName("FlvCompare");
  Parts.Table->setRootIsDecorated(false);
  // A line with a text on two lines is higher than the others.
  Parts.Table->setUniformRowHeights(false);
  Parts.Table->setItemDelegate(new TTwoLineCellDelegate(WrapWidth(fontMetrics()), Parts.Table));
  Parts.Table->setSelectionMode(QAbstractItemView::NoSelection);
  Parts.Table->setAlternatingRowColors(false);
  QHeaderView *header = Parts.Table->header();
  header->setSectionsMovable(false);
  header->setStretchLastSection(false);
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QHeaderView::customContextMenuRequested, this, &TCompareWindow::ShowHeaderMenu);
  connect(header, &QHeaderView::sectionDoubleClicked, this, [this](int column) {
    const int p = column - 1;
    if (p >= 0 && p < static_cast<int>(Compared.Persons.size()))
      emit DetailsRequested(Compared.Persons[static_cast<std::size_t>(p)]);
  });

  Parts.Chart = new TComparisonChart;
  Parts.Splitter = new QSplitter(Qt::Horizontal);
  Parts.Splitter->addWidget(Parts.Table);
  Parts.Splitter->addWidget(Parts.Chart);
  Parts.Splitter->setStretchFactor(0, 3);
  Parts.Splitter->setStretchFactor(1, 2);
  Parts.Splitter->setChildrenCollapsible(false);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(Parts.Splitter);

  QSize size = DefaultSize(fontMetrics());
  if (Settings) {
    const QSize stored = Settings->value(SizeKey).toSize();
    // No larger than the screen; the setting keeps what it holds until the
    // user resizes the window (hideEvent).
    if (stored.isValid() && !stored.isEmpty())
      size = SizeOnAScreen(stored, parent);
  }
  resize(size);
  ProgramSize = this->size();
}

QSize TCompareWindow::DefaultSize(const QFontMetrics &metrics) {
  QSize size(DesignPixels(960, metrics), DesignPixels(500, metrics));
  // Never larger than most of the screen, whatever the font.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  return size;
}

void TCompareWindow::ShowPlayers(const std::vector<const TStaffRecord *> &persons,
                                 const TGameDate &currentDate, const TRatingScheme &scheme,
                                 TShowMode mode) {
  CurrentDate = currentDate;
  Scheme = scheme;
  Rebuild(persons);
  GrowToFit();
  // A hidden window's splitter gets its width when shown (showEvent).
  if (isVisible())
    FitSplitter();
  if (mode == TShowMode::Modal)
    exec();
  else
    open();
}

int TCompareWindow::TableWidth() const {
  int width =
      2 * Parts.Table->frameWidth() + Parts.Table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int c = 0; c < Parts.Table->columnCount(); ++c)
    width += Parts.Table->columnWidth(c);
  return width;
}

void TCompareWindow::GrowToFit() {
  const QMargins margins = layout()->contentsMargins();
  const QSize chart = Parts.Chart->minimumSizeHint();
  const QSize wanted(margins.left() + TableWidth() + Parts.Splitter->handleWidth() + chart.width() +
                         margins.right(),
                     margins.top() + chart.height() + margins.bottom());
  const QSize fitted = SizeOnAScreen(size().expandedTo(wanted), parentWidget());
  if (fitted == size())
    return;
  const QPoint centre = geometry().center();
  resize(fitted);
  move(centre - QPoint(width() / 2, height() / 2));
  ProgramSize = size();
}

void TCompareWindow::FitSplitter() {
  // The table gets the room its columns need, as long as the chart keeps a
  // readable size; the rest goes to the chart.
  const int total = Parts.Splitter->width() - Parts.Splitter->handleWidth();
  const int table =
      std::max(0, std::min(TableWidth(), total - Parts.Chart->minimumSizeHint().width()));
  Parts.Splitter->setSizes({table, total - table});
}

void TCompareWindow::RemovePlayer(int position) {
  if (Compared.Persons.size() <= MinCompared || position < 0 ||
      position >= static_cast<int>(Compared.Persons.size()))
    return;
  std::vector<const TStaffRecord *> persons = Compared.Persons;
  persons.erase(persons.begin() + position);
  Rebuild(persons);
  // The columns left may be narrower: the chart takes the room.
  FitSplitter();
}

void TCompareWindow::Rebuild(const std::vector<const TStaffRecord *> &persons) {
  Compared =
      ComparePlayers(persons, CurrentDate, Scheme, NumberFormatFromLocale(QLocale::system()));
  Fill();
}

void TCompareWindow::Fill() {
  QTreeWidget &table = *Parts.Table;
  table.clear();
  const std::size_t players = Compared.Persons.size();
  QStringList headers{QString()};
  const auto name = std::find_if(Compared.Rows.begin(), Compared.Rows.end(),
                                 [](const TComparisonRow &row) { return row.Key == "Name"; });
  for (std::size_t p = 0; p < players; ++p)
    headers << Codec.ToQString(name->Texts[p]);
  table.setColumnCount(static_cast<int>(players) + 1);
  table.setHeaderLabels(headers);
  table.headerItem()->setToolTip(0, QString());

  QFont groupFont = table.font();
  groupFont.setBold(true);
  QFont bestFont = table.font();
  bestFont.setBold(true);
  bestFont.setUnderline(true);
  QTreeWidgetItem *group = nullptr;
  std::optional<TComparisonGroup> current;
  for (const TComparisonRow &row : Compared.Rows) {
    if (row.Group != current) {
      current = row.Group;
      group = new QTreeWidgetItem(&table);
      group->setText(
          0, QString::fromLatin1(ComparisonGroupNames[static_cast<std::size_t>(row.Group)].data()));
      group->setFont(0, groupFont);
      group->setFirstColumnSpanned(true);
      group->setFlags(Qt::ItemIsEnabled);
    }
    auto *item = new QTreeWidgetItem(group);
    item->setData(0, Qt::UserRole, QString::fromStdString(row.Key));
    item->setText(0, Codec.ToQString(row.Caption));
    for (std::size_t p = 0; p < players; ++p) {
      const int column = static_cast<int>(p) + 1;
      item->setText(column, Codec.ToQString(row.Texts[p]));
      item->setToolTip(column, item->text(column));
      item->setTextAlignment(column, row.Values[p] ? Qt::AlignCenter : Qt::AlignLeft);
      ApplyScale(*item, column, row, p);
      if (row.IsBest[p]) {
        item->setFont(column, bestFont);
        item->setToolTip(column, item->text(column) + " (best of the players compared)");
      }
    }
  }
  table.expandAll();
  // Every column as wide as its texts, the long ones on two lines (the
  // delegate's), the header's names alike.
  const QFontMetrics headerMetrics = table.header()->fontMetrics();
  for (int c = 1; c < table.columnCount(); ++c) {
    table.headerItem()->setText(
        c, TextOnTwoLines(headers[c], headerMetrics, WrapWidth(fontMetrics())));
    table.headerItem()->setToolTip(c, headers[c] + "\nDouble-click for the details; right-click "
                                                   "to remove");
  }
  for (int c = 0; c < table.columnCount(); ++c)
    table.resizeColumnToContents(c);

  // The axes carry the classes' codes: the names stand in the table.
  QStringList classes;
  for (const std::string &code : Compared.ClassCodes)
    classes << QString::fromStdString(code);
  std::vector<TComparisonChart::TSeries> series;
  for (std::size_t p = 0; p < players; ++p)
    series.push_back({headers[static_cast<int>(p) + 1], Compared.ClassRatings(p)});
  Parts.Chart->SetChart(classes, std::move(series));
}

void TCompareWindow::ShowHeaderMenu(const QPoint &position) {
  const int p = Parts.Table->header()->logicalIndexAt(position) - 1;
  if (p < 0 || p >= static_cast<int>(Compared.Persons.size()))
    return;
  QMenu menu(this);
  menu.setObjectName("FpopCompareHeader");
  QAction *details = menu.addAction("Details");
  QAction *remove = menu.addAction("Remove from Comparison");
  remove->setEnabled(Compared.Persons.size() > MinCompared);
  QAction *chosen = menu.exec(Parts.Table->header()->mapToGlobal(position));
  if (chosen == details)
    emit DetailsRequested(Compared.Persons[static_cast<std::size_t>(p)]);
  else if (chosen == remove)
    RemovePlayer(p);
}

void TCompareWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  FitSplitter();
}

void TCompareWindow::hideEvent(QHideEvent *event) {
  if (Settings && size() != ProgramSize)
    Settings->setValue(SizeKey, size());
  QDialog::hideEvent(event);
}

} // namespace talvoran
