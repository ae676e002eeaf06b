// The game session on its own: what it signals, in what order, when a game
// opens, fails to open or closes, when the results, the ratings or the
// earlier save change; and that a failed open or a refused earlier save
// leaves everything as it was.
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <utility>

#include "app/game_session.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "rating/profile_file.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// The session's signals by name, in the order they came.
class TSignalLog {
public:
  // The lambda is generic because the signals are pointers to different member functions, possibly
  // with different parameters. The connected slot takes no arguments, which Qt allows whatever a
  // signal sends, so just the name is kept.
  explicit TSignalLog(TGameSession &session) {
    const auto log = [this, &session](auto signal, const char *name) {
      QObject::connect(&session, signal, &session, [this, name] { Names << name; });
    };
    log(&TGameSession::OpenStarted, "OpenStarted");
    log(&TGameSession::GameOpened, "GameOpened");
    log(&TGameSession::OpenFailed, "OpenFailed");
    log(&TGameSession::GameClosed, "GameClosed");
    log(&TGameSession::RatingsChanged, "RatingsChanged");
    log(&TGameSession::EarlierSaveChanged, "EarlierSaveChanged");
    log(&TGameSession::ResultsAboutToChange, "ResultsAboutToChange");
    log(&TGameSession::ResultsChanged, "ResultsChanged");
  }
  // What came since the last call.
  QStringList Take() { return std::exchange(Names, {}); }

private:
  QStringList Names;
};

// Day numbers start at 0 here: 30 June is the 181st day of a 365-day year, so 180 comes out as
// 30.6. in 2001, 2002 and 2003. The worlds differ by their year alone, which is what decides
// whether one save is earlier than another.
sample::TWorld WorldOf(int year) {
  sample::TWorld world = ClubWorld();
  world.CurrentDate = sample::MakeDate(180, static_cast<std::uint16_t>(year));
  return world;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init and cleanup, which it calls before and
// after each one. A test therefore begins with a new session that has no game open and an empty
// log.
class TestGameSession : public QObject {
  Q_OBJECT

private slots:
  // The folder belongs to the test object and not to one test, so files written by one test are
  // still there for the next. The session and the log are replaced each time.
  void init() {
    QVERIFY(Folder.isValid());
    Session = std::make_unique<TGameSession>();
    Log = std::make_unique<TSignalLog>(*Session);
  }
  void cleanup() {
    Log.reset();
    Session.reset();
  }

  void opensAGameWithNoResults() {
    std::string reason;
    QVERIFY(Session->Open(WriteSave(Folder, "Season One.sav", WorldOf(2001)), {}, reason));
    // An open signals the new results only after GameOpened and sends no ResultsAboutToChange
    // before them, unlike a replacement or a close.
    QCOMPARE(Log->Take(), QStringList({"OpenStarted", "GameOpened", "ResultsChanged"}));
    QVERIFY(Session->GameOpen());
    QCOMPARE(Session->GameName(), QString("Season One"));
    QCOMPARE(Session->Database().Clubs().Count(), 3);
    QCOMPARE(Session->Results().Count(), 0);
    // Addresses are compared, not values: the results must rate through the session's own store,
    // so that a change of profile reaches them without the list being built again.
    QVERIFY(&Session->Results().RatingStore() == &Session->Ratings());

    // Everyone of Varnholm's squad: Berg, Adler, Corr and Dane.
    Session->ReplaceResults(
        [this](TListContents &list) { list.AddSquad(Session->Database().Clubs().Items(0)); });
    QCOMPARE(Log->Take(), QStringList({"ResultsAboutToChange", "ResultsChanged"}));
    QCOMPARE(Session->Results().Count(), 4);
  }

  // The two saves carry different years, 2001 and 2002, so the date checked at the end tells which
  // game the session holds.
  void aFailedOpenChangesNothing() {
    std::string reason;
    const QString good = WriteSave(Folder, "good.sav", WorldOf(2001));
    QVERIFY(Session->Open(good, {}, reason));
    Session->ReplaceResults(
        [this](TListContents &list) { list.AddSquad(Session->Database().Clubs().Items(0)); });
    // These addresses are kept to be compared after the failed open. Equal addresses show that the
    // records were never replaced, which equal names or counts would not show.
    const TStaffRecord *first = Session->Results().Items(0);
    const TClubRecord *varnholm = &Session->Database().Clubs().Items(0);
    Log->Take();

    sample::TSaveOptions options;
    // Without this block the file is still written as a save, but loading it stops when the clubs
    // are due.
    options.OmitBlocks = {"club.dat"};
    QVERIFY(!Session->Open(WriteSave(Folder, "broken.sav", WorldOf(2002), options), {}, reason));
    // OpenStarted comes before the outcome is known, so a listener has to expect either GameOpened
    // or OpenFailed after it. No results signal follows a failure.
    QCOMPARE(Log->Take(), QStringList({"OpenStarted", "OpenFailed"}));
    QVERIFY2(reason.find("club.dat") != std::string::npos, reason.c_str());
    // The same game, its records where they were.
    QVERIFY(Session->GameOpen());
    QCOMPARE(Session->GameFile(), good);
    QCOMPARE(Session->Database().CurrentDate().Year, 2001);
    QCOMPARE(&Session->Database().Clubs().Items(0), varnholm);
    QCOMPARE(Session->Results().Count(), 4);
    QCOMPARE(Session->Results().Items(0), first);
  }

  // The years run 2002 open, 2003 refused, 2001 accepted, then 2003 opened with 2001 kept, and
  // last a game of 2001 opened, which drops it.
  void theEarlierSaveStaysWhileItIsEarlier() {
    std::string reason;
    QVERIFY(Session->Open(WriteSave(Folder, "2002.sav", WorldOf(2002)), {}, reason));
    Log->Take();
    // Not earlier, or not a saved game: refused, nothing signalled.
    QVERIFY(!Session->LoadEarlierSave(WriteSave(Folder, "2003.sav", WorldOf(2003)), {}, reason));
    QCOMPARE(reason, std::string("Its date 30.6.2003 is not earlier than the open game's "
                                 "30.6.2002."));
    QVERIFY(!Session->EarlierSave().Loaded());
    QVERIFY(Session->LoadEarlierSave(WriteSave(Folder, "2001.sav", WorldOf(2001)), {}, reason));
    QCOMPARE(Log->Take(), QStringList({"EarlierSaveChanged"}));
    QVERIFY(Session->EarlierSave().Development());

    // A later game of the career keeps it, measured against the new game.
    QVERIFY(Session->Open(WriteSave(Folder, "2003.sav", WorldOf(2003)), {}, reason));
    QCOMPARE(Log->Take(),
             QStringList({"OpenStarted", "GameOpened", "ResultsChanged", "EarlierSaveChanged"}));
    QVERIFY(Session->EarlierSave().Development());
    // The comparison must follow the open: its newer side has to be the database the session holds
    // now, not that of the 2002 game.
    QCOMPARE(&Session->EarlierSave().Development()->Newer(), &Session->Database());
    // A game of the earlier save's date lets it go.
    QVERIFY(Session->Open(WriteSave(Folder, "again.sav", WorldOf(2001)), {}, reason));
    // The signals are the same as when the earlier save was kept, so a listener must ask the
    // session whether one is still loaded. Equal dates do not count as earlier: 30.6.2001 against
    // 30.6.2001 drops it.
    QCOMPARE(Log->Take(),
             QStringList({"OpenStarted", "GameOpened", "ResultsChanged", "EarlierSaveChanged"}));
    QVERIFY(!Session->EarlierSave().Loaded());
  }

  void closeLetsEverythingGo() {
    std::string reason;
    QVERIFY(Session->Open(WriteSave(Folder, "2002.sav", WorldOf(2002)), {}, reason));
    QVERIFY(Session->LoadEarlierSave(WriteSave(Folder, "2001.sav", WorldOf(2001)), {}, reason));
    Session->ReplaceResults(
        [this](TListContents &list) { list.AddSquad(Session->Database().Clubs().Items(0)); });
    Log->Take();

    Session->Close();
    // ResultsAboutToChange comes ahead of GameClosed, so whoever shows the results hears of the
    // change before hearing that the game has gone.
    QCOMPARE(Log->Take(), QStringList({"ResultsAboutToChange", "GameClosed", "ResultsChanged",
                                       "EarlierSaveChanged"}));
    QVERIFY(!Session->GameOpen());
    QCOMPARE(Session->GameName(), QString());
    // The database and the results can still be asked for after closing; they are empty rather
    // than absent.
    QCOMPARE(Session->Database().Staffs().Count(), 0);
    QCOMPARE(Session->Results().Count(), 0);
    QVERIFY(!Session->EarlierSave().Loaded());
  }

  void anotherProfileRatesTheResults() {
    std::string reason;
    QVERIFY(Session->Open(WriteSave(Folder, "2001.sav", WorldOf(2001)), {}, reason));
    Log->Take();
    // Every player of the world is a midfielder: "Ability" rates him CA / 2,
    // Corr (150) 75.
    TProfileReadResult read = ParseProfile(R"({ "name": "Ability",
      "classes": [ { "name": "Ability", "code": "CA", "plays": { "positions": ["Midfielder"] },
                     "weights": { "CurrentAbility": 1 } } ] })",
                                           "Ability.json");
    QVERIFY2(read.Ok(), read.Error().Text().c_str());
    // The profile is moved out of the read result, so the result's value must not be used after
    // this.
    Session->UseRatingProfile(std::move(read).Value(), "Ability.json");
    // The list itself does not change with a profile, so no results signal is expected.
    QCOMPARE(Log->Take(), QStringList({"RatingsChanged"}));
    QCOMPARE(Session->RatingProfileFile(), QString("Ability.json"));
    // The squad is an array of slots, not a packed list: it yields four players, yet Corr stands
    // at index 5.
    const TStaffRecord &corr = *Session->Database().Clubs().Items(0).Squad[5];
    // Nothing has been listed in this test, so the rating is worked out for the record passed in:
    // 150 / 2 = 75.
    QCOMPARE(Session->Results().ScoutRating(corr), 75.0);
  }

private:
  QTemporaryDir Folder;
  std::unique_ptr<TGameSession> Session;
  std::unique_ptr<TSignalLog> Log;
};

TALVORAN_GUI_TEST(TestGameSession)
#include "test_game_session.moc"
