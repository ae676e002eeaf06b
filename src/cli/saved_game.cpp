/*
 * Joins the game database to the commands. LoadSavedGame has to succeed before the other two
 * functions are used, since they read the database it fills. Failures leave as exceptions, so
 * callers check no status: TRunFailure for a save that cannot be loaded, TUsageError for a badly
 * chosen person.
 */
#include "saved_game.h"

#include "cli_errors.h"
#include "platform/utf8_path.h"
#include "search/player_search.h"

namespace talvoran::cli {

void LoadSavedGame(TXelDatabase &database, const std::string &path, const TTrace &trace,
                   const TCliContext &context) {
  const TLoadObserver observer{trace.Status(context.Err), trace.Progress(context.Err)};
  if (!database.Load(PathFromUtf8(path), observer)) {
    const std::string &reason = database.ErrorReason();
    throw TRunFailure("cannot load " + path + ": " +
                      (reason.empty() ? std::string("unknown error") : reason));
  }
}

const TStaffRecord &ChosenStaff(const TXelDatabase &database, std::int32_t index,
                                bool playingData) {
  const TStaffs &staffs = database.Staffs();
  // Has to come before Items: with 30 staff, index 30 is refused as outside 0..29.
  if (index < 0 || index >= staffs.Count())
    throw TUsageError("--staff-index: " + std::to_string(index) + " is outside 0.." +
                      std::to_string(staffs.Count() - 1));
  const TStaffRecord &person = staffs.Items(index);
  if (playingData && person.Player == nullptr)
    throw TUsageError("--staff-index: " + std::to_string(index) + " has no playing data");
  return person;
}

void SearchSavedGame(const TXelDatabase &database, const TSearchCriteria &criteria,
                     TListContents &contents, const TTrace &trace, const TCliContext &context) {
  TPlayerSearch search(database, contents);
  // The notifications are set before Execute, which runs the whole search.
  search.OnStatus = trace.Status(context.Err);
  search.OnProgress = trace.Progress(context.Err);
  search.Execute(criteria);
}

} // namespace talvoran::cli
