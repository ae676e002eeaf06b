// Compare With Earlier Save and Forget Earlier Save: loading the earlier save,
// keeping it across the loads of the open game while it stays earlier, and
// the four development columns that come and go with it.
#include <QHeaderView>

#include <algorithm>
#include <filesystem>

#include "folder_paths.h"
#include "main_window.h"
#include "player_list_model.h"
#include "player_list_view.h"
#include "player_search_dialog.h"
#include "progress/progress_columns.h"
#include "rating/rating_store.h"
#include "status_bar.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// Why a loaded game cannot be the baseline of the open one; empty when it can.
std::string RefusalOf(const TXelDatabase &earlier, const TXelDatabase &current) {
  if (CompareDates(earlier.CurrentDate(), current.CurrentDate()) < 0)
    return {};
  return "Its date " + GameDateToStr(earlier.CurrentDate()) +
         " is not earlier than the open game's " + GameDateToStr(current.CurrentDate()) + ".";
}

} // namespace

void TMainWindow::CompareWithEarlierSave() {
  const QString path = Parts.DialogService.GetOpenFileName(this, "Compare With an Earlier Save",
                                                           GameDir, "Xel Saved Game (*.sav)");
  if (path.isEmpty())
    return;
  CompareWithFile(path);
}

void TMainWindow::CompareWithFile(const QString &path) {
  GameDir = FolderOf(path);
  Parts.StatusBar->ShowGauge(0);
  repaint();
  auto earlier = std::make_unique<TXelDatabase>();
  const TLoadObserver observer{[this](std::string_view status) { ShowLoadStatus(status); },
                               [this](int position) { ShowLoadProgress(position); }};
  const bool loaded = earlier->Load(std::filesystem::path(path.toStdU16String()), observer);
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, GameName);
  Parts.StatusBar->ShowPanelText();
  const std::string reason = loaded ? RefusalOf(*earlier, Parts.Database) : earlier->ErrorReason();
  if (!reason.empty()) {
    Parts.DialogService.ShowMessage(this, QMessageBox::Critical, "Open Error",
                                    "An error occured while trying to open the file!",
                                    Codec.ToQString(reason));
    return;
  }
  DetachProgress();
  Parts.Baseline.Take(std::move(earlier), *Ratings);
  AttachProgress(true);
}

void TMainWindow::ForgetEarlierSave() {
  DetachProgress();
  Parts.Baseline.Forget();
  Parts.ForgetAction->setEnabled(false);
}

void TMainWindow::CompareAfterOpen(bool opened) {
  Parts.CompareEarlierAction->setEnabled(opened);
  if (opened && Parts.Baseline.Loaded() &&
      RefusalOf(Parts.Baseline.Game(), Parts.Database).empty()) {
    Parts.Baseline.Compare(*Ratings);
    AttachProgress(false);
  } else {
    ForgetEarlierSave();
  }
}

void TMainWindow::CaptureProgressLayout() {
  QHeaderView &header = *Parts.ListView->header();
  if (!Parts.PlayerModel->Progress() || header.count() != ColumnCount + ProgressColumnCount)
    return;
  TProgressLayout layout;
  for (int i = 0; i < ProgressColumnCount; ++i) {
    const int column = ColumnCount + i;
    layout[i].Position = header.visualIndex(column);
    layout[i].Visible = !header.isSectionHidden(column);
    header.setSectionHidden(column, false);
    layout[i].Width = header.sectionSize(column);
    header.setSectionHidden(column, !layout[i].Visible);
  }
  ProgressLayout = layout;
}

void TMainWindow::DetachProgress() {
  QHeaderView &header = *Parts.ListView->header();
  if (Parts.PlayerModel->Progress()) {
    CaptureProgressLayout();
    const TColumnLayout main = CaptureColumnLayout(header);
    Parts.PlayerModel->SetProgress(nullptr);
    // The 76 keep their places among themselves.
    ApplyColumnLayout(header, main);
  }
  Parts.Baseline.Detach();
}

void TMainWindow::AttachProgress(bool showAll) {
  const TProgress *progress = Parts.Baseline.Progress();
  if (!progress)
    return;
  Parts.ForgetAction->setEnabled(true);
  if (Parts.PlayerModel->Progress()) {
    Parts.PlayerModel->SetProgress(progress);
    return;
  }
  Parts.PlayerModel->SetProgress(progress);
  QHeaderView &header = *Parts.ListView->header();
  const QFontMetrics metrics = header.fontMetrics();
  // Shown when the comparison starts, wide enough for their captions, at the
  // right end unless a place was kept.
  for (int i = 0; i < ProgressColumnCount; ++i) {
    const int column = ColumnCount + i;
    // The caption, or a large value gain, whichever is wider.
    const QString caption = Codec.ToQString(ProgressColumnCaptions[i]);
    const int fit = std::max(metrics.horizontalAdvance(caption),
                             metrics.horizontalAdvance(QStringLiteral("+99999999"))) +
                    metrics.averageCharWidth() * 3;
    header.setSectionHidden(column, false);
    header.resizeSection(column, ProgressLayout ? (*ProgressLayout)[i].Width : fit);
  }
  if (ProgressLayout) {
    // Lowest place first, so that each lands where it was.
    std::array<int, ProgressColumnCount> order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [this](int a, int b) {
      return (*ProgressLayout)[a].Position < (*ProgressLayout)[b].Position;
    });
    for (const int i : order) {
      const int column = ColumnCount + i;
      const int place = std::clamp((*ProgressLayout)[i].Position, 0, header.count() - 1);
      header.moveSection(header.visualIndex(column), place);
    }
  }
  if (ProgressLayout && !showAll)
    for (int i = 0; i < ProgressColumnCount; ++i)
      header.setSectionHidden(ColumnCount + i, !(*ProgressLayout)[i].Visible);
}

} // namespace talvoran
