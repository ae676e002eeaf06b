// talvoran-cli info SAVE [--json]: what the saved game holds.
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli_errors.h"
#include "command_line.h"
#include "commands.h"
#include "json_output.h"
#include "saved_game.h"
#include "text/value_text.h"

namespace talvoran::cli {

// Reads the options, loads the saved game and only then writes, so a load that throws leaves
// context.Out without a partial report from here.
int RunInfo(std::span<const std::string> args, const TCliContext &context) {
  bool json = false;
  TTrace trace;
  TCommandLine line;
  // The flags set local variables through references, so they must be registered before Parse
  // runs, and json and trace are meaningful only after it.
  line.AddFlag("json", [&] { json = true; });
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  const std::string path = SavePath(line.Parse(args));

  TXelDatabase database;
  // No result is checked here: a failed load has to leave by an exception, and the code below
  // relies on a filled database.
  LoadSavedGame(database, path, trace, context);

  // (text key, JSON key, count)
  const std::vector<std::tuple<const char *, const char *, std::int32_t>> counts = {
      {"Blocks", "blocks", database.Blocks().Count()},
      {"Nations", "nations", database.Nations().Count()},
      {"Divisions", "divisions", database.Divisions().Count()},
      {"Clubs", "clubs", database.Clubs().Count()},
      {"First names", "first_names", database.FirstNames().Count()},
      {"Second names", "second_names", database.SecondNames().Count()},
      {"Common names", "common_names", database.CommonNames().Count()},
      {"Players", "players", database.Players().Count()},
      {"Non-players", "non_players", database.NonPlayers().Count()},
      {"Staff", "staff", database.Staffs().Count()},
      {"Contracts", "contracts", database.Contracts().Count()},
  };
  const std::string date = GameDateToStr(database.CurrentDate());
  std::ostream &out = context.Out;
  if (json) {
    // The object keeps insertion order, so the members come out as compressed, current_date and
    // then the counts in the order of the table above, matching the text form's lines.
    TJson info = TJson::object();
    info["compressed"] = database.Compressed();
    info["current_date"] = date;
    for (const auto &[text, key, count] : counts)
      info[key] = count;
    out << JsonDocument(info);
  } else {
    out << "Compressed: " << (database.Compressed() ? "yes" : "no") << '\n';
    out << "Current date: " << date << '\n';
    for (const auto &[text, key, count] : counts)
      out << text << ": " << count << '\n';
  }
  return ExitSuccess;
}

} // namespace talvoran::cli
