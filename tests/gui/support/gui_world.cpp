/*
 * Builds sample worlds for the window tests, writes them out as saved games and starts the
 * program's windows for them. People are added through one helper, which stores names and the
 * player or non-player record first, because the staff record refers to them by index. A test
 * either writes a world to a file and opens it, or uses StartWithPeople to fill the session's
 * database directly. The start functions return null when the main window does not appear, so
 * callers must check before using the result.
 */
#include "gui_world.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "game_session_test_access.h"

namespace talvoran::testing {

namespace {

// Returns the index of the new staff record, which squads and contracts refer to. Value, wage and
// potential all follow from ability: 120 gives a value of 120000, a wage of 1200 and a potential
// of 130. A club of -1 means none. Naming a club here does not put the person in its squad.
std::int32_t AddPerson(sample::TWorld &world, const char *first, const char *second,
                       std::int32_t nation, std::int32_t club, int ability, int birthYear,
                       bool player = true) {
  sample::TWorldStaff staff;
  staff.FirstName = world.AddFirstName(first);
  staff.SecondName = world.AddSecondName(second);
  staff.Nation = nation;
  staff.Club = club;
  staff.DateOfBirth = sample::MakeDate(100, static_cast<std::uint16_t>(birthYear));
  staff.ContractExpiry = sample::MakeDate(150, 2003);
  staff.Value = ability * 1000;
  staff.Wage = ability * 10;
  if (player) {
    sample::TWorldPlayer record;
    record.CurrentAbility = static_cast<std::uint16_t>(ability);
    record.PotentialAbility = static_cast<std::uint16_t>(ability + 10);
    record.Midfielder = 20;
    record.Central = 20;
    staff.Player = world.AddPlayer(record);
  } else {
    staff.NonPlayer = world.AddNonPlayer();
  }
  return world.AddStaff(staff);
}

} // namespace

sample::TWorld ClubWorld() {
  sample::TWorld world;
  world.CurrentDate = sample::MakeDate(180, 2001);
  const auto norland = world.AddNation({.ShortName = "Norland", .Nationality = "Norlandish"});
  const auto estria = world.AddNation({.ShortName = "Estria", .Nationality = "Estrian"});
  const auto premier = world.AddDivision({.Name = "Premier Division", .Nation = norland});
  const auto varnholm = world.AddClub({.Name = "Varnholm Athletic",
                                       .ShortName = "Varnholm",
                                       .Nation = norland,
                                       .Division = premier,
                                       .Reputation = 7500});
  const auto aldergate = world.AddClub({.Name = "Aldergate Town",
                                        .ShortName = "Aldergate",
                                        .Nation = norland,
                                        .Division = premier,
                                        .Reputation = 3000});
  const auto brimley = world.AddClub({.Name = "Brimley Rovers",
                                      .ShortName = "Brimley",
                                      .Nation = estria,
                                      .Division = premier,
                                      .Reputation = 4200});
  (void)aldergate;
  // This reference points into world.Clubs, so all clubs are added before it is taken; adding one
  // later could move the entries.
  auto &squad = world.Clubs[static_cast<std::size_t>(varnholm)].Squad;
  // The filled slots leave gaps at 1, 3, 4 and 6 to 8, so code that stops at the first empty slot
  // misses people.
  squad[0] = AddPerson(world, "Anton", "Berg", norland, varnholm, 120, 1975);
  squad[2] = AddPerson(world, "J\xF6rg", "Adler", estria, varnholm, 90, 1980);
  squad[5] = AddPerson(world, "Emil", "Corr", norland, varnholm, 150, 1978);
  squad[9] = AddPerson(world, "Ivo", "Dane", norland, varnholm, 0, 1960, false);
  world.AddToSquad(brimley, AddPerson(world, "Otto", "Falk", estria, brimley, 110, 1982));
  // Someone without a club, who belongs to no squad.
  AddPerson(world, "Paul", "Gast", estria, -1, 80, 1984);
  // Runs after the last person is added, so that everyone with a club gets a contract; the one
  // without a club is skipped.
  for (std::int32_t s = 0; s < static_cast<std::int32_t>(world.Staffs.size()); ++s)
    if (world.Staffs[static_cast<std::size_t>(s)].Club >= 0)
      world.AddContract({.Staff = s,
                         .Club = world.Staffs[static_cast<std::size_t>(s)].Club,
                         .WeeklyWage = 1000,
                         .StartDate = sample::MakeDate(10, 2000),
                         .EndDate = sample::MakeDate(150, 2003)});
  return world;
}

// The same people at a date of choice. The IDs depend only on the order of the staff, 100 for the
// first and 101 for the next, so worlds of different years agree on who is who. Birth and contract
// dates do not move along: in 2003 the date is day 180, past the contracts' end on day 150.
sample::TWorld ClubCareer(int year) {
  sample::TWorld world = ClubWorld();
  world.CurrentDate = sample::MakeDate(180, static_cast<std::uint16_t>(year));
  for (std::size_t s = 0; s < world.Staffs.size(); ++s)
    world.Staffs[s].ID = 100 + static_cast<std::int32_t>(s);
  return world;
}

// The staff member must be a player. In ClubWorld the fourth person, index 3, is a non-player and
// has no entry to return.
sample::TWorldPlayer &PlayerOf(sample::TWorld &world, std::size_t staff) {
  return world.Players[static_cast<std::size_t>(world.Staffs[staff].Player)];
}

sample::TWorld LargeWorld(int count) {
  sample::TWorld world;
  world.CurrentDate = sample::MakeDate(10, 2002);
  const auto nation = world.AddNation({.ShortName = "Norland", .Nationality = "Norlandish"});
  const auto club = world.AddClub(
      {.Name = "Varnholm Athletic", .ShortName = "Varnholm", .Nation = nation, .Reputation = 5000});
  for (int i = 0; i < count; ++i) {
    // Abilities run from 50 to 199 and birth years from 1970 to 1989, so the pair repeats after
    // 300 people. Everyone has the same name, which leaves many ties when a list is sorted.
    const auto s = AddPerson(world, "Anton", "Berg", nation, club, 50 + i % 150, 1970 + i % 20);
    world.AddContract({.Staff = s, .Club = club, .WeeklyWage = 500});
  }
  return world;
}

QString WriteSave(const QTemporaryDir &folder, const QString &fileName, const sample::TWorld &world,
                  const sample::TSaveOptions &options) {
  const QString path = QDir(folder.path()).filePath(fileName);
  sample::WriteSaveFile(QFile::encodeName(path).toStdString(), world, options);
  return path;
}

// Call this before the step that opens the dialog: a modal dialog blocks its caller, but the timer
// still fires in the dialog's own event loop. Pass a dialog that is already open as over, so that
// the action waits for the one on top of it. If no dialog comes, the timer goes on polling and
// takes a later one.
void OnNextModal(std::function<void(QDialog &)> action, const QDialog *over) {
  auto *timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, over, action = std::move(action)] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == over)
      return;
    // Stopped before the action runs, because the action may open another dialog, and the timer
    // would then fire again inside that dialog's event loop.
    timer->stop();
    // Deletion is put off because the timer is still emitting the signal, and the running lambda,
    // which holds the action, belongs to its connection.
    timer->deleteLater();
    action(*dialog);
  });
  timer->start();
}

std::unique_ptr<TAppWindows> StartShownProgram() {
  auto windows = std::make_unique<TAppWindows>();
  // Set before the window is shown, so that it already holds for whatever showing the window
  // starts.
  windows->Main().DialogService().SetAnswersOnly(true);
  windows->Main().show();
  if (!QTest::qWaitForWindowExposed(&windows->Main()))
    return nullptr;
  return windows;
}

// When the window does not appear, this returns null without calling addPeople, and people stays
// as it was passed in.
std::unique_ptr<TAppWindows> StartWithPeople(TAddPeople addPeople, const TRatingProfile &profile,
                                             std::vector<const TStaffRecord *> &people) {
  auto windows = StartShownProgram();
  if (!windows)
    return nullptr;
  // The session belongs to the main window, so this reference lasts only as long as windows does.
  TGameSession &session = windows->Main().Session();
  addPeople(TGameSessionTestAccess::Database(session), people);
  session.UseRatingProfile(profile, "");
  return windows;
}

} // namespace talvoran::testing
