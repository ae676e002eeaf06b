/*
 * Holds the open game and what is measured against it, and replaces them in a fixed order:
 * references into the old records are dropped, the records are swapped or released, and only then
 * do the signals of the finished change go out. Both loaders fill a database of their own first,
 * so a failed load returns before the session's state is touched.
 */
#include "app/game_session.h"

#include <QFileInfo>

#include <memory>
#include <utility>

#include "common/folder_paths.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// Why a loaded game cannot be the earlier save of the open one; empty when it
// can.
std::string RefusalOf(const TXelDatabase &earlier, const TXelDatabase &current) {
  // Equal dates are refused too: only a result below zero counts as earlier.
  if (CompareDates(earlier.CurrentDate(), current.CurrentDate()) < 0)
    return {};
  return "Its date " + GameDateToStr(earlier.CurrentDate()) +
         " is not earlier than the open game's " + GameDateToStr(current.CurrentDate()) + ".";
}

} // namespace

TGameSession::TGameSession(TNumberFormat format, QObject *parent)
    : QObject(parent), Store(Game), List(Store, std::move(format)) {}

TGameSession::~TGameSession() = default;

QString TGameSession::GameName() const {
  const QString file = QFileInfo(File).fileName();
  // "Wing.sav" gives "Wing"; a name of four characters or fewer gives an empty text.
  return file.size() > 4 ? file.chopped(4) : QString();
}

bool TGameSession::Open(const QString &path, const TLoadObserver &observer, std::string &reason) {
  emit OpenStarted();
  auto loaded = std::make_unique<TXelDatabase>();
  if (!loaded->Load(FileSystemPath(path), observer)) {
    reason = loaded->ErrorReason();
    emit OpenFailed();
    return false;
  }
  // Nothing may refer to the records of the game that goes.
  const bool hadEarlier = Earlier.Loaded();
  Earlier.Detach();
  List.Clear();
  // The store notices the new records and rates them afresh.
  Game.Swap(*loaded);
  // After the swap loaded holds the game before; it is freed here, once the list and the earlier
  // save have let go of its records.
  loaded.reset();
  File = path;
  if (hadEarlier) {
    // The earlier save stays only if its date lies before the new game's; it is then measured
    // again, since the store now rates other records.
    if (RefusalOf(Earlier.Game(), Game).empty())
      Earlier.Measure(Store);
    else
      DropEarlierSave();
  }
  emit GameOpened();
  emit ResultsChanged();
  if (hadEarlier)
    emit EarlierSaveChanged();
  return true;
}

void TGameSession::Close() {
  // Sent while the records still exist, so that listeners can let go of them before Release.
  emit ResultsAboutToChange();
  const bool hadEarlier = Earlier.Loaded();
  DropEarlierSave();
  List.Clear();
  Game.Release();
  File.clear();
  emit GameClosed();
  emit ResultsChanged();
  if (hadEarlier)
    emit EarlierSaveChanged();
}

void TGameSession::UseRatingProfile(TRatingProfile profile, QString file) {
  // The earlier save rates with the same profile, so that a development
  // compares like with like.
  Earlier.SetProfile(profile);
  // The move comes second, because the line above still needs profile whole.
  Store.SetProfile(std::move(profile));
  ProfileFile = std::move(file);
  emit RatingsChanged();
}

void TGameSession::DropEarlierSave() {
  Earlier.Forget();
  EarlierFile.clear();
}

bool TGameSession::LoadEarlierSave(const QString &path, const TLoadObserver &observer,
                                   std::string &reason, bool *notEarlier) {
  if (notEarlier)
    *notEarlier = false;
  auto earlier = std::make_unique<TXelDatabase>();
  if (!earlier->Load(FileSystemPath(path), observer)) {
    reason = earlier->ErrorReason();
    return false;
  }
  // An empty reason means the save is accepted; until Take below, the earlier save held so far is
  // untouched.
  reason = RefusalOf(*earlier, Game);
  if (!reason.empty()) {
    if (notEarlier)
      *notEarlier = true;
    return false;
  }
  Earlier.Take(std::move(earlier), Store);
  EarlierFile = path;
  emit EarlierSaveChanged();
  return true;
}

void TGameSession::ForgetEarlierSave() {
  if (!Earlier.Loaded())
    return;
  DropEarlierSave();
  emit EarlierSaveChanged();
}

void TGameSession::SetShortMoney(bool shortMoney) {
  if (List.NumberFormat().ShortMoney == shortMoney)
    return;
  // A copy of the whole format, so that the separators stay and only the money form changes.
  TNumberFormat format = List.NumberFormat();
  format.ShortMoney = shortMoney;
  List.SetNumberFormat(std::move(format));
  emit TextsChanged();
}

void TGameSession::ReplaceResults(const std::function<void(TListContents &)> &fill) {
  emit ResultsAboutToChange();
  List.Clear();
  fill(List);
  emit ResultsChanged();
}

} // namespace talvoran
