#include "list/player_list_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/design_metrics.h"
#include "list/list_columns.h"
#include "list/player_list_model.h"
#include "results/columns.h"

namespace talvoran {

namespace {

// Reports a click on a section only for the left mouse button; the right
// button opens the column menu and must not sort.
class TPlayerListHeader : public QHeaderView {
public:
  explicit TPlayerListHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

  bool LastReleaseWasLeft() const { return LeftRelease; }

protected:
  void mouseReleaseEvent(QMouseEvent *event) override {
    LeftRelease = event->button() == Qt::LeftButton;
    QHeaderView::mouseReleaseEvent(event);
  }

private:
  bool LeftRelease = true;
};

// Draws the horizontal and vertical grid lines around every cell and keeps
// the rows compact (one line of text and a small margin).
class TGridDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + 4);
    return size;
  }
};

} // namespace

TPlayerListView::TPlayerListView(QWidget *parent) : QTreeView(parent) {
  setObjectName("FlvPlayers");
  setUniformRowHeights(true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Only the cells a group lets the user write (a note) are edited; a double
  // click stays the details window's.
  setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setSortingEnabled(false); // sorting is the model's, through the header rule
  setItemDelegate(new TGridDelegate(this));
  setFrameShape(QFrame::StyledPanel);

  auto *header = new TPlayerListHeader(this);
  header->setObjectName("FlvPlayersHeader");
  setHeader(header);
  header->setSectionsMovable(true);
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  header->setHighlightSections(false);
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setMinimumSectionSize(8);
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QHeaderView::customContextMenuRequested, this, &TPlayerListView::ShowHeaderMenu);
  // A scroll area takes its viewport's menu requests as its own, with the
  // position in viewport coordinates.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, &TPlayerListView::ShowRowMenu);
  connect(header, &QHeaderView::sectionClicked, this, [this, header](int section) {
    if (Parts.PlayerModel && header->LastReleaseWasLeft())
      Parts.PlayerModel->SortByClickedColumn(section);
  });
}

void TPlayerListView::SetPlayerModel(TPlayerListModel *model) {
  Parts.PlayerModel = model;
  setModel(model);
  ApplyDefaultColumns();
  // The header has let go of the columns when it hears they went: their
  // layout is taken before.
  connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, [this] { KeepLayout(); });
  connect(model, &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex &, int first, int last) { LayOutInserted(first, last); });
}

int TPlayerListView::DefaultWidth(int column) const {
  const TColumnHeading heading = Parts.PlayerModel->Heading(column);
  const QFontMetrics metrics = header()->fontMetrics();
  if (heading.DesignWidth > 0)
    return DesignPixels(heading.DesignWidth, metrics);
  const QString caption = Parts.PlayerModel->headerData(column, Qt::Horizontal).toString();
  const QString widest = QString::fromLatin1(heading.WidestText.data(),
                                             static_cast<qsizetype>(heading.WidestText.size()));
  return std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(widest)) +
         metrics.averageCharWidth() * 3;
}

void TPlayerListView::ApplyDefaultColumns() {
  QHeaderView *h = header();
  const int count = h->count();
  std::vector<std::pair<int, int>> placed; // (default position, column)
  for (int column = 0; column < count; ++column) {
    h->setSectionHidden(column, false);
    h->resizeSection(column, DefaultWidth(column));
    if (const int position = Parts.PlayerModel->Heading(column).DefaultPosition; position >= 0)
      placed.emplace_back(position, column);
  }
  std::sort(placed.begin(), placed.end());
  for (const auto &[position, column] : placed)
    h->moveSection(h->visualIndex(column), std::min(position, count - 1));
  for (int column = 0; column < count; ++column)
    h->setSectionHidden(column, !Parts.PlayerModel->Heading(column).Shown);
}

TColumnLayout TPlayerListView::ColumnLayout() {
  TColumnLayout layout = Kept;
  if (Parts.PlayerModel)
    CaptureColumnLayout(*header(), Parts.PlayerModel->ColumnNumbers(), layout);
  return layout;
}

void TPlayerListView::SetColumnLayout(const TColumnLayout &layout) {
  Kept = layout;
  if (Parts.PlayerModel)
    ApplyColumnLayout(*header(), Parts.PlayerModel->ColumnNumbers(), layout);
}

void TPlayerListView::ShowColumns(int first, int count) {
  for (int column = 0; column < header()->count(); ++column) {
    const int number = Parts.PlayerModel->ColumnNumber(column);
    if (number >= first && number < first + count)
      header()->setSectionHidden(column, false);
  }
}

void TPlayerListView::ScrollToColumns(int first, int count) {
  QHeaderView &h = *header();
  int leftmost = -1;
  int rightmost = -1;
  for (int column = 0; column < h.count(); ++column) {
    const int number = Parts.PlayerModel->ColumnNumber(column);
    if (number < first || number >= first + count || h.isSectionHidden(column))
      continue;
    if (leftmost < 0 || h.visualIndex(column) < h.visualIndex(leftmost))
      leftmost = column;
    if (rightmost < 0 || h.visualIndex(column) > h.visualIndex(rightmost))
      rightmost = column;
  }
  if (leftmost < 0)
    return;
  // The widths just set may not have reached the scroll bar's range yet.
  updateGeometries();
  const auto bringIntoView = [this, &h](int column) {
    const int room = viewport()->width();
    const int left = h.sectionViewportPosition(column);
    const int width = h.sectionSize(column);
    if (left < 0 || width > room)
      horizontalScrollBar()->setValue(h.sectionPosition(column));
    else if (left + width > room)
      horizontalScrollBar()->setValue(h.sectionPosition(column) + width - room);
  };
  bringIntoView(rightmost);
  bringIntoView(leftmost);
}

void TPlayerListView::KeepLayout() {
  Kept = ColumnLayout();
}

void TPlayerListView::LayOutInserted(int first, int last) {
  QHeaderView &h = *header();
  const auto kept = [this](int column) {
    const int number = Parts.PlayerModel->ColumnNumber(column);
    return number >= 0 && number < static_cast<int>(Kept.size())
               ? Kept[static_cast<std::size_t>(number)]
               : TColumnState{};
  };
  std::vector<std::pair<int, int>> placed; // (kept position, column)
  for (int column = first; column <= last; ++column) {
    const TColumnState state = kept(column);
    h.setSectionHidden(column, false);
    h.resizeSection(column, std::clamp(state.Width.value_or(DefaultWidth(column)),
                                       MinimumColumnWidth, MaximumColumnWidth));
    h.setSectionHidden(column, !state.Visible.value_or(Parts.PlayerModel->Heading(column).Shown));
    // New to the list: at the right end, in their order, unless the heading
    // asks for a place.
    h.moveSection(h.visualIndex(column), h.count() - 1);
    if (state.Position)
      placed.emplace_back(*state.Position, column);
    else if (const int position = Parts.PlayerModel->Heading(column).DefaultPosition; position >= 0)
      placed.emplace_back(position, column);
  }
  // The lowest place first, so that each lands where it was.
  std::sort(placed.begin(), placed.end());
  for (const auto &[position, column] : placed)
    h.moveSection(h.visualIndex(column), std::clamp(position, 0, h.count() - 1));
}

QMenu *TPlayerListView::CreateHeaderMenu(QWidget *parent) {
  auto *menu = new QMenu(parent);
  menu->setObjectName("FpopHeader");
  QHeaderView *h = header();
  const int visible = h->count() - h->hiddenSectionCount();
  for (int position = 0; position < h->count(); ++position) {
    const int column = h->logicalIndex(position);
    const bool shown = !h->isSectionHidden(column);
    QAction *entry = menu->addAction(model()->headerData(column, Qt::Horizontal).toString());
    entry->setCheckable(true);
    entry->setChecked(shown);
    entry->setData(column);
    // "Name" is the column typing searches in; the last visible column keeps
    // the list from vanishing.
    entry->setEnabled(column != NameColumn && !(shown && visible == 1));
    connect(entry, &QAction::triggered, this,
            [h, column](bool checked) { h->setSectionHidden(column, !checked); });
  }
  return menu;
}

void TPlayerListView::ShowHeaderMenu(const QPoint &position) {
  QMenu *menu = CreateHeaderMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(header()->viewport()->mapToGlobal(position));
}

void TPlayerListView::AddRowAction(QAction *action) {
  RowActions.append(action);
  addAction(action);
}

QMenu *TPlayerListView::CreateRowMenu(QWidget *parent) {
  auto *menu = new QMenu(parent);
  menu->setObjectName("FpopPlayers");
  menu->addActions(RowActions);
  return menu;
}

void TPlayerListView::ShowRowMenu(const QPoint &position) {
  // Only a row has something to offer; the right click has already made it
  // the current row (and selected it unless it was selected already).
  if (!indexAt(position).isValid() || RowActions.isEmpty())
    return;
  QMenu *menu = CreateRowMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(viewport()->mapToGlobal(position));
}

void TPlayerListView::SetEmptyHint(const QString &hint) {
  EmptyHint = hint;
  viewport()->update();
}

QString TPlayerListView::ShownHint() const {
  if (!Parts.PlayerModel || Parts.PlayerModel->rowCount() > 0)
    return {};
  if (Parts.PlayerModel->Filtering() && Parts.PlayerModel->Contents().Count() > 0)
    return "No players match the filter: change it (Esc shows all)";
  return EmptyHint;
}

void TPlayerListView::paintEvent(QPaintEvent *event) {
  QTreeView::paintEvent(event);
  const QString hint = ShownHint();
  if (hint.isEmpty())
    return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  // Centred in the part of the list that can be seen, wrapped when the
  // window is narrow.
  const int margin = fontMetrics().averageCharWidth() * 2;
  painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                   Qt::AlignCenter | Qt::TextWordWrap, hint);
}

void TPlayerListView::reset() {
  QTreeView::reset();
  // The rows are new: start from the first one, not from where the old list
  // was scrolled to.
  scrollToTop();
}

void TPlayerListView::keyboardSearch(const QString &search) {
  if (!Parts.PlayerModel || search.isEmpty()) {
    Typed.clear();
    TypingTimer.invalidate();
    return;
  }
  // Keys typed in quick succession extend the text; after a pause a new
  // search starts with the row after the current one.
  const bool extend =
      TypingTimer.isValid() && TypingTimer.elapsed() <= QApplication::keyboardInputInterval();
  TypingTimer.start();
  Typed = extend ? Typed + search : search;

  const int current = currentIndex().isValid() ? currentIndex().row() : -1;
  const int start = extend ? std::max(current, 0) : current + 1;
  const int row = Parts.PlayerModel->FindIncremental(Typed, start);
  if (row < 0)
    return;
  const QModelIndex target = Parts.PlayerModel->index(
      row, currentIndex().isValid() ? currentIndex().column() : NameColumn);
  selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
  scrollTo(target);
}

} // namespace talvoran
