// TGameSession: what the program has loaded and works on, in one place: the
// open saved game, the rating store every rating comes from and the profile
// chosen for it, the earlier save the development columns compare with, and
// the result list. Windows and commands are given the session, read what
// they show from it and hear through its signals what changed.
//
// Open loads into a database of its own beside the open game; only a game
// that loaded takes the open one's place. Until then nothing changes, so a
// file that fails to load loses nothing: the game open before, its results
// and its earlier save all stay.
//
// Database(), Ratings(), Results() and EarlierSave() are the same objects for
// the session's whole life (a newly loaded game is swapped into the one
// database), so references to them stay valid; the records do not: once
// GameOpened or GameClosed is signalled, the records of the game before are
// gone.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "data/database.h"
#include "development/earlier_save.h"
#include "rating/rating_store.h"
#include "results/list_contents.h"

namespace talvoran {

class TGameSession : public QObject {
  Q_OBJECT
public:
  // format: the separators of the result list's texts.
  explicit TGameSession(TNumberFormat format = {}, QObject *parent = nullptr);
  ~TGameSession() override;

  const TXelDatabase &Database() const { return Game; }
  bool GameOpen() const { return Game.Loaded(); }
  // The open game's file as it was opened; empty while none is open.
  const QString &GameFile() const { return File; }
  // The file's name without its folder and its last four characters
  // (".sav"); empty while no game is open.
  QString GameName() const;

  // Loads the saved game at path, reporting each stage and the progress in
  // it to observer. True: it is the open game (GameOpened), with no results
  // yet. False: reason says why, and everything is as it was (OpenFailed).
  bool Open(const QString &path, const TLoadObserver &observer, std::string &reason);
  // Lets the open game go, with its earlier save and results (GameClosed).
  void Close();

  const TRatingStore &Ratings() const { return Store; }
  // The chosen profile's file; empty for the built-in profile.
  const QString &RatingProfileFile() const { return ProfileFile; }
  // Rates with profile from now on (RatingsChanged); file names it.
  void UseRatingProfile(TRatingProfile profile, QString file);

  // The earlier save of the open game, once one is loaded.
  const TEarlierSave &EarlierSave() const { return Earlier; }
  // The earlier save's file as it was loaded; empty while none is loaded.
  const QString &EarlierSaveFile() const { return EarlierFile; }
  // Loads path as the earlier save (EarlierSaveChanged). False, with the
  // reason, when it does not load or its date is not earlier than the open
  // game's (then *notEarlier is set, when given); the earlier save loaded
  // before then stays.
  bool LoadEarlierSave(const QString &path, const TLoadObserver &observer, std::string &reason,
                       bool *notEarlier = nullptr);
  void ForgetEarlierSave();

  const TListContents &Results() const { return List; }
  // Value and Wage as "£1.65M" in the results' texts, or plain (TextsChanged
  // when it changes).
  void SetShortMoney(bool shortMoney);
  // Replaces the results: ResultsAboutToChange, the list emptied, fill adds
  // the new ones, ResultsChanged.
  void ReplaceResults(const std::function<void(TListContents &)> &fill);

signals:
  // A game starts to load; nothing has changed yet, and until GameOpened or
  // OpenFailed nothing may refer to the results.
  void OpenStarted();
  // Another game is open: the choice lists of the game before are void, the
  // results are empty (ResultsChanged follows) and the earlier save is kept
  // only if it is still earlier (EarlierSaveChanged follows when there was
  // one).
  void GameOpened();
  // The game did not load: everything is as it was before OpenStarted.
  void OpenFailed();
  void GameClosed();
  // Every rating may differ: another profile, or the same one edited.
  void RatingsChanged();
  void EarlierSaveChanged();
  // Drop every reference into the results: they are about to change.
  void ResultsAboutToChange();
  void ResultsChanged();
  // The same results read otherwise (money in another form).
  void TextsChanged();

private:
  friend class TGameSessionTestAccess; // tests build small worlds in memory

  // The earlier save goes, with its file name.
  void DropEarlierSave();

  TXelDatabase Game;
  TRatingStore Store;
  TEarlierSave Earlier; // compares with Store (and Game): declared after both, so gone first
  TListContents List;
  QString File;
  QString EarlierFile;
  QString ProfileFile;
};

} // namespace talvoran
