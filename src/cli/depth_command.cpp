// talvoran-cli depth SAVE --club SHORTNAME [--json] [--profile FILE]: the
// club's squad per class of the profile, best first by the class's rating.
#include "commands.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "squad/my_club.h"
#include "squad/squad_depth.h"
#include "text/ansi.h"
#include "text/number_format.h"
#include "text/person_names.h"

#include "aligned_table.h"
#include "cli_errors.h"
#include "command_line.h"
#include "json_output.h"
#include "profile_option.h"
#include "saved_game.h"

namespace talvoran::cli {

namespace {

// Each squad player's index in the staff container, for "player --staff-index".
std::unordered_map<const TStaffRecord *, std::int32_t>
StaffIndexes(const TXelDatabase &database, const std::vector<TClassDepth> &depth) {
  // Seeds the map with the squad's players, then finds their positions in one pass over the
  // container instead of one search per player. emplace ignores a person already present, so
  // someone listed under several classes has one entry. The lookup goes by address, so depth has
  // to point at the records of this same database.
  std::unordered_map<const TStaffRecord *, std::int32_t> indexes;
  for (const TClassDepth &entry : depth)
    for (const TDepthPlayer &player : entry.Players)
      indexes.emplace(player.Person, -1);
  std::int32_t index = 0;
  for (const TStaffRecord &person : database.Staffs()) {
    // The counter also goes up for persons outside the squad: a squad player standing fourth in
    // the container gets 3.
    if (const auto found = indexes.find(&person); found != indexes.end())
      found->second = index;
    ++index;
  }
  return indexes;
}

void WriteJson(std::ostream &out, const TRatingProfile &profile, const TClubRecord &club,
               const std::vector<TClassDepth> &depth,
               const std::unordered_map<const TStaffRecord *, std::int32_t> &indexes) {
  TJson document = TJson::object();
  document["club"] = Windows1252ToUtf8(club.ShortName.View());
  document["profile"] = profile.Name;
  TJson classes = TJson::array();
  for (const TClassDepth &entry : depth) {
    // The class is used as a position in the profile's list, so the profile must be the one the
    // depth was made with; the same holds in WriteTable.
    const TRatingClass &cls = profile.Classes[static_cast<std::size_t>(entry.Class)];
    TJson players = TJson::array();
    // at throws for a person missing from the map, so indexes must have been built from this same
    // depth.
    for (const TDepthPlayer &player : entry.Players)
      players.push_back({{"StaffIndex", indexes.at(player.Person)},
                         {"Name", Windows1252ToUtf8(ListName(*player.Person))},
                         {"Rating", player.Rating}});
    classes.push_back({{"name", cls.Name}, {"code", cls.Code}, {"players", players}});
  }
  document["classes"] = classes;
  out << JsonDocument(document);
}

void WriteTable(std::ostream &out, const TRatingProfile &profile,
                const std::vector<TClassDepth> &depth, const TNumberFormat &format) {
  TAlignedTable table({{"", TAlignedTable::TAlign::Left},
                       {"  ", TAlignedTable::TAlign::Right},
                       {"  ", TAlignedTable::TAlign::Left},
                       {"  ", TAlignedTable::TAlign::Right}});
  // Collected whole first, since HeadedLines measures all rows before it writes any, and takes the
  // first one as the heading.
  std::vector<std::vector<std::string>> lines;
  lines.push_back({"Class", "#", "Name", "Rating"});
  for (const TClassDepth &entry : depth) {
    const std::string &code = profile.Classes[static_cast<std::size_t>(entry.Class)].Code;
    // Keeps a class without players visible as a line of its own.
    if (entry.Players.empty())
      lines.push_back({code, "", "(none)", ""});
    // Only the first player's line carries the class code: with two players the lines begin with
    // the code and 1, then with a blank cell and 2.
    for (std::size_t rank = 0; rank < entry.Players.size(); ++rank)
      lines.push_back({rank == 0 ? code : std::string(), std::to_string(rank + 1),
                       Windows1252ToUtf8(ListName(*entry.Players[rank].Person)),
                       FormatRating(entry.Players[rank].Rating, format)});
  }
  out << table.HeadedLines(lines);
}

} // namespace

int RunDepth(std::span<const std::string> args, const TCliContext &context) {
  // Optional, so that a missing --club can be told from an empty name given as "--club=".
  std::optional<std::string> shortName;
  bool json = false;
  TProfileOption profile;
  TTrace trace;
  TCommandLine line;
  // The records' texts are Windows-1252, so the name is converted once here and looked up in that
  // encoding; the message for an unknown club converts it back.
  line.AddValue("club", [&](std::string_view value) { shortName = Utf8ToWindows1252(value); });
  line.AddFlag("json", [&] { json = true; });
  profile.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  const std::string path = SavePath(line.Parse(args));
  // Tested before loading, so a missing flag is reported without reading the save.
  if (!shortName)
    throw TUsageError("--club is missing");

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  const TClubRecord *club = FindClubByShortName(database.Clubs(), *shortName);
  if (!club)
    throw TUsageError("unknown club '" + Windows1252ToUtf8(*shortName) + "'");

  const TRatingStore ratings(database, profile.Profile());
  const std::vector<TClassDepth> depth = SquadDepth(ratings, *club);
  // The staff indexes are worked out for JSON alone, as the table shows ranks instead.
  if (json)
    WriteJson(context.Out, ratings.Profile(), *club, depth, StaffIndexes(database, depth));
  else
    WriteTable(context.Out, ratings.Profile(), depth, context.Format);
  return ExitSuccess;
}

} // namespace talvoran::cli
