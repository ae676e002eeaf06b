// Small saved games for the window tests: a world with known clubs, squads and
// players, written to a file in a temporary folder with the sample writer,
// and a helper that acts on the next modal dialog once it is shown.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "sample/save_writer.h"
#include "sample/world.h"

class QDialog;
class QTemporaryDir;

namespace talvoran {
class TAppWindows;
class TXelDatabase;
struct TRatingProfile;
struct TStaffRecord;
} // namespace talvoran

namespace talvoran::testing {

// Three clubs in this stored order: "Varnholm" (reputation 7500; squad slots
// 0, 2 and 5 hold players "Berg, Anton", "Adler, Jörg", "Corr, Emil", slot 9
// a person without playing data "Dane, Ivo"), "Aldergate" (reputation 3000,
// empty squad) and "Brimley" (reputation 4200, one player "Falk, Otto").
// Current date: day 180 of 2001.
sample::TWorld ClubWorld();
// ClubWorld as a save of a career in year (still day 180), each person with
// an ID (100 + his staff index) so that later saves find him again.
sample::TWorld ClubCareer(int year);
// The playing data of the world's person at staff index staff.
sample::TWorldPlayer &PlayerOf(sample::TWorld &world, std::size_t staff);
// A world of many players (for progress reporting): count players and
// persons, each with a contract.
sample::TWorld LargeWorld(int count);

// Writes the world as fileName inside folder and returns the full path.
QString WriteSave(const QTemporaryDir &folder, const QString &fileName, const sample::TWorld &world,
                  const sample::TSaveOptions &options = {});

// The program's windows with the main window on screen and every dialog
// answered from the test's queue (cancelled when nothing is queued); null
// when the window never shows.
std::unique_ptr<TAppWindows> StartShownProgram();

// Puts people straight into a database (as TDatabaseTestAccess does) and
// appends them to the list given, in staff order.
using TAddPeople = void (*)(TXelDatabase &database, std::vector<const TStaffRecord *> &people);
// StartShownProgram with a game of people made by addPeople in the session
// (appended to people), rated by profile; nothing listed yet.
std::unique_ptr<TAppWindows> StartWithPeople(TAddPeople addPeople, const TRatingProfile &profile,
                                             std::vector<const TStaffRecord *> &people);

// Runs action on the next modal dialog as soon as it is shown (the test then
// opens that dialog with a blocking call). With over given, the next one
// shown over that dialog (e.g. a question it asks).
void OnNextModal(std::function<void(QDialog &)> action, const QDialog *over = nullptr);

} // namespace talvoran::testing
