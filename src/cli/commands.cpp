/*
 * Holds the help text of each command in the table and ties the command's name to that text and to
 * its Run function. A caller finds an entry with FindCommand or walks them all through Commands,
 * then calls Help or Run through the entry's pointers. Help texts are built anew at each call, and
 * option groups shared by several commands are appended from common helpers. The texts are plain
 * words: nothing ties them to the flags that the Run functions register.
 */
#include "commands.h"

#include <array>

#include "help_text.h"
#include "talvoran_version.h"

namespace talvoran::cli {

namespace {

std::string InfoHelp() {
  // Adjacent literals are joined with nothing between them, so each line of a help text carries
  // its own line break.
  return "Loads the saved game and prints whether it is compressed, its current\n"
         "date and the number of records of each kind.\n"
         "  --json         one JSON object instead of \"Key: value\" lines\n";
}

std::string SearchHelp() {
  // The single "\n" between the two helpers gives an empty line only as long as the criteria text
  // itself ends with a line break.
  return "Lists every person with playing data who meets all the criteria given. A\n"
         "criterion left out, or given its default, is not applied.\n"
         "\n"
         "Presets (JSON, keys are these flags without \"--\"):\n"
         "  --preset FILE        the preset's criteria; flags after it win\n"
         "  --save-preset FILE   writes the criteria in effect, then searches\n"
         "\n"
         "Scout lists:\n"
         "  --scout-list FILE.pls  list the players of a scout list (the program's\n"
         "                   own or the game's) found in SAVE, in the file's order\n"
         "                   unless --sort is given; criteria narrow it. A player is\n"
         "                   found when his ID belongs to him alone in SAVE, his\n"
         "                   birth date is the one in the file and he has playing\n"
         "                   data. A file that is not a scout list ends the command\n"
         "                   with status 1 and the reason\n"
         "\n" +
         SearchCriteriaHelp() + "\n" + ListOptionsHelp();
}

std::string TeamHelp() {
  // The text promises the first club because a short name need not be unique; the index picks out
  // one club exactly.
  return "Lists the squad of one club in slot order.\n"
         "  --club SHORTNAME  the first club with that short name\n"
         "  --club-index N    the club at that index of the saved game (from 0)\n"
         "\n" +
         ListOptionsHelp();
}

std::string PlayerHelp() {
  // The keys named here are promised as stable, so renaming one in the JSON output breaks scripts
  // that rely on this text. The compare command prints the same object for each player and changes
  // along with it. The sentence after ProfileOptionHelp starts on a fresh line only if that
  // helper's text ends with a line break.
  return "Prints every text of the player details window for the person at\n"
         "index N of the saved game's staff (from 0).\n"
         "  --staff-index N  the person\n"
         "  --json           one JSON object: \"Title\" (the window's caption), then\n"
         "                   each text under a key named after its field (\"Caption\",\n"
         "                   \"Born\", \"Position\", \"Acceleration\",\n"
         "                   \"ScoutRatingGoalkeeper\", \"ContractInformation\"...),\n"
         "                   in window order; these keys are stable\n"
         "  --explain        also take every class rating of the profile apart: its\n"
         "                   inputs with their values, weights and points (with\n"
         "                   --json under the key \"explain\", one object per class)\n" +
         ProfileOptionHelp() +
         "With --profile the Hidden page's ratings are the profile's: its first seven\n"
         "classes under their own names, the heading naming the profile. The JSON\n"
         "then has \"ratings\": {\"profile\": NAME, \"classes\": [{\"name\", \"code\",\n"
         "\"plays\", \"rating\", \"text\"}...]}, every class in profile order; the seven\n"
         "\"ScoutRating...\" keys hold the profile's ratings of the classes they are\n"
         "named after when its classes are the built-in seven, else they are empty.\n";
}

std::string CompareHelp() {
  // The limits 2 and 6 are written out here, in the command's table entry and in RunCompare's
  // message, while the check itself uses MinCompared and MaxCompared; a new limit has to reach all
  // of these. In the example of "best", [0, 2] names the first and third player, who are tied.
  return "Shows 2 to 6 players side by side: one line per item (identity, age, club,\n"
         "nation, position, every attribute, the class ratings, value, wage and\n"
         "contract expiry), one column per player. The best value of each attribute\n"
         "and rating is marked with \"*\" (the lowest for Injury Proneness and\n"
         "Dirtiness); all tied players are marked.\n"
         "  --staff-index N  a person with playing data (index from 0); give it 2 to\n"
         "                   6 times, in the column order wanted\n"
         "  --json           {\"players\": [P1, P2, ...], \"best\": {\"Passing\": [0, 2],\n"
         "                   ...}}: each Pn is the object \"player --json\" prints,\n"
         "                   \"best\" lists per item the 0-based positions of the best\n" +
         ProfileOptionHelp();
}

std::string ProfileHelp() {
  // Describes --out by itself, since the result is one JSON document with no rows to sort or
  // columns to choose.
  return "Prints the built-in rating profile (the position classes, who plays them\n"
         "and the weight of each attribute) as JSON, to start a profile of one's own\n"
         "from; --profile FILE on search, team, player, compare and progress rates\n"
         "with such a file.\n"
         "  --out PATH     write to PATH (replaced only once complete) instead of stdout\n";
}

std::string ProgressHelp() {
  // The output options are spelled out instead of coming from ListOptionsHelp, because the sort
  // keys are gains between two saves and json writes [old, new] pairs. With --min-ability-gain -5,
  // a player who fell from 100 to 95 stays and one who fell to 94 drops out. The last literal
  // continues the entry written by ProfileOptionHelp, hence its deep indent.
  return "Lists every player's development between two saved games of one career:\n"
         "OLD the earlier, NEW the later. A person is the same player in both when his\n"
         "ID belongs to him alone in each save, his birth date is the same and he has\n"
         "playing data in both.\n"
         "\n"
         "Criteria: every criterion of \"talvoran-cli search\" (see its --help), applied\n"
         "to the persons of NEW; only those found in both saves are listed.\n"
         "  --min-ability-gain N  keep players whose ability rose by at least N (N may\n"
         "                   be negative: -5 keeps everyone who lost at most 5)\n"
         "Output options:\n"
         "  --sort KEY[:asc|:desc]  KEY one of ability-gain (the default), potential-gain,\n"
         "                   value-gain, rating-gain (largest gain first unless :asc),\n"
         "                   name (A to Z unless :desc), age (youngest first unless :desc);\n"
         "                   players with equal keys keep NEW's order\n"
         "  --format table|csv|json  default table (the counts, then one line per player);\n"
         "                   csv has the table's columns, the ID first and the changed\n"
         "                   attributes last; json has the raw numbers, each as\n"
         "                   [old, new], and the changed attributes by record field name\n"
         "  --out PATH       write to PATH (replaced only once complete) instead of stdout\n"
         "Other options:\n" +
         ProfileOptionHelp() + "                 (both saves are rated with it)\n";
}

std::string SimilarHelp() {
  // The default of 20 is plain text and has to agree with the one the command uses. As described,
  // --sort reorders the players already picked by similarity and does not change which ones are
  // picked.
  return "Lists the players most like one: every other person with playing data who\n"
         "meets the criteria, ranked by how close his attributes are to the player's\n"
         "over those the player's best class weighs (each by its weight; 100 % = the\n"
         "same values, 0 % = 19 apart on each), most similar first, equals in staff\n"
         "order. A last column \"Similarity\" (\"87.25 %\"; a number in JSON) follows\n"
         "the chosen columns in the table and JSON; the file formats leave it out.\n"
         "  --staff-index N  the player (index from 0); he needs playing data\n"
         "  --count K        how many to list, at least 1 (default 20)\n"
         "  --sort KEY       sorts the listed players by a column instead of by\n"
         "                   similarity\n"
         "\n" +
         SearchCriteriaHelp() + "\n" + ListOptionsHelp();
}

std::string ShortlistHelp() {
  // The explicit std::string around the settings names gives + a string operand next to the bare
  // literals; a literal and a string_view cannot be added. Taking the names from the constants
  // spares a second spelling of the folder. The list and delete subcommands name no save, while
  // show, add, remove and import start with one.
  return "Keeps lists of players across the saves of one career, each player with a\n"
         "note: the desktop program's shortlists, one JSON file per list. A player is\n"
         "found in a save when his ID belongs to him alone there, his birth date is\n"
         "the same and he has playing data; an entry found in no save stays on its\n"
         "list.\n"
         "  list [--json]         the lists' names and entry counts\n"
         "  show SAVE NAME [output options]  the entries found in SAVE as a result\n"
         "                        list, in the list's order unless --sort is given;\n"
         "                        a last column \"Note\" (table and json; a text),\n"
         "                        then \"N of M entries found\" and each entry not in\n"
         "                        SAVE on stderr\n"
         "  add SAVE NAME --staff-index N [--note TEXT]  adds the person (index\n"
         "                        from 0; he needs playing data) to NAME, made when\n"
         "                        missing; with --note on a listed player, sets his\n"
         "                        note\n"
         "  remove SAVE NAME --staff-index N  takes the person off NAME\n"
         "  delete NAME           deletes the list\n"
         "  import SAVE FILE.pls --name NAME  adds the scout list's players found\n"
         "                        in SAVE to NAME (made when missing), in the file's\n"
         "                        order, and prints \"N added, M not found in SAVE\"; a\n"
         "                        file that is not a scout list ends with status 1\n"
         "Every subcommand takes:\n"
         "  --shortlists DIR      the folder of the list files; default the desktop\n"
         "                        program's (\"shortlists\" in its data folder:\n"
         "                        $XDG_DATA_HOME or ~/.local/share, then\n"
         "                        " +
         std::string(SettingsOrganisationName) + "/" + std::string(SettingsName) +
         "; on Windows %APPDATA%\\...)\n"
         "A list file that cannot be read is reported on stderr and left alone; no\n"
         "list is made while one cannot be read. An unknown list NAME is a usage\n"
         "error.\n"
         "\n" +
         std::string(ListOptionsHelp());
}

// The array's length is deduced from its entries, so a new one needs no count. The bool before the
// Run function is false for profile alone, whose usage names no saved game. It stands for the
// whole command: shortlist has it true although its list and delete forms take no save.
constexpr std::array CommandTable = {
    TCommand{"info", "info SAVE [--json]", "counts and current date", InfoHelp, true, RunInfo},
    TCommand{"search", "search SAVE [criteria] [output options]", "search for players", SearchHelp,
             true, RunSearch},
    TCommand{"team", "team SAVE (--club SHORTNAME | --club-index N) [output options]",
             "the squad of one club", TeamHelp, true, RunTeam},
    TCommand{"player", "player SAVE --staff-index N [--json] [--explain] [--profile FILE]",
             "the details of one person", PlayerHelp, true, RunPlayer},
    TCommand{"compare",
             "compare SAVE --staff-index A --staff-index B [... up to 6] [--json] "
             "[--profile FILE]",
             "2 to 6 players side by side", CompareHelp, true, RunCompare},
    TCommand{"profile", "profile [--out PATH]", "the built-in rating profile", ProfileHelp, false,
             RunProfile},
    TCommand{"progress", "progress OLD NEW [criteria] [options]", "development between two saves",
             ProgressHelp, true, RunProgress},
    TCommand{"similar", "similar SAVE --staff-index N [--count K] [criteria] [output options]",
             "the players most like one", SimilarHelp, true, RunSimilar},
    TCommand{"shortlist", "shortlist list|show|add|remove|delete|import [...]",
             "players kept across saves", ShortlistHelp, true, RunShortlist},
};

} // namespace

std::span<const TCommand> Commands() {
  // A view of the table itself, not a copy; it may be kept, since the table lives as long as the
  // program.
  return CommandTable;
}

const TCommand *FindCommand(std::string_view name) {
  // Compares the full name, case included: "search" matches, "Search" and "sea" do not. The loop
  // goes by reference so that the address returned is that of the table's own entry, not of a
  // local copy. The first match wins, so names have to be unique for each entry to be reached.
  for (const TCommand &command : CommandTable)
    if (command.Name == name)
      return &command;
  return nullptr;
}

} // namespace talvoran::cli
