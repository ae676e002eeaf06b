// TUserSettings: what the user chooses while working that the commands share
// and the program keeps from run to run: the folder the open dialogs start in
// (the folder of the last saved game chosen), the folder the save dialog
// starts in (that of the last list saved) and whether scout lists are
// written with the interested filter, whether CSV files are written in UTF-8
// instead of windows-1252, and whether the list shows values and wages in
// short form ("£1.65M"), and the user's own club. Read with the other settings when the
// program starts and written when it closes; the preferences dialog edits
// all of them.
#pragma once

#include <QString>

#include <utility>

namespace talvoran {

// The user's own club. A club record has no ID, so it is known by its place
// among the game's clubs and its short name, and found again in a game by
// both (squad/my_club.h). Place -1: no club chosen.
struct TMyClub {
  int Place = -1;
  QString ShortName;

  bool Chosen() const { return Place >= 0; }
  bool operator==(const TMyClub &) const = default;
};

class TUserSettings {
public:
  const QString &GameDir() const { return GameFolder; }
  void SetGameDir(QString folder) { GameFolder = std::move(folder); }
  const QString &SaveDir() const { return SaveFolder; }
  void SetSaveDir(QString folder) { SaveFolder = std::move(folder); }
  bool Interested() const { return InterestedFilter; }
  void SetInterested(bool interested) { InterestedFilter = interested; }
  bool CsvUtf8() const { return Utf8Csv; }
  void SetCsvUtf8(bool utf8) { Utf8Csv = utf8; }
  bool ShortMoney() const { return ShortMoneyShown; }
  void SetShortMoney(bool shortMoney) { ShortMoneyShown = shortMoney; }
  const TMyClub &MyClub() const { return OwnClub; }
  void SetMyClub(TMyClub club) { OwnClub = std::move(club); }

private:
  QString GameFolder;
  QString SaveFolder;
  bool InterestedFilter = false;
  bool Utf8Csv = false;
  bool ShortMoneyShown = false;
  TMyClub OwnClub;
};

} // namespace talvoran
