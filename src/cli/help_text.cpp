#include "help_text.h"

#include <utility>
#include <vector>

#include "search/search_criteria.h"
#include "search_flags.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view CommonText =
    "  --trace        print every status and progress notification of the load (and\n"
    "                 the search) to stderr as \"status: TEXT\" and \"progress: N\"\n"
    "  --help         show this text\n";

constexpr std::string_view ProfileText =
    "  --profile FILE rate with the rating profile in FILE (see \"talvoran-cli\n"
    "                 profile\") instead of the built-in ratings; a profile that\n"
    "                 cannot be used ends the command with status 1\n";

constexpr std::string_view ExitText =
    "Exit status: 0 success; 1 the saved game could not be loaded or the output\n"
    "could not be written; 2 a usage error.\n";

constexpr std::string_view OutputText =
    "Output options:\n"
    "  --columns LIST  comma-separated column captions in the order to show, or\n"
    "                  \"all\" (the 76 columns); default:\n"
    "                  Name,Nation,Club,Position,Ability,Pot Ability,Age,Value,Scout Rating\n"
    "  --sort CAPTION[:asc|:desc]  sort like a header click (asc is the first click,\n"
    "                  so --sort Age lists the oldest first); default Name:asc\n"
    "  --format table|csv|txt|pls|json  default table; csv, txt and pls are the\n"
    "                  files the desktop program saves (pls keeps the list order)\n"
    "  --out PATH      write to PATH (replaced only once complete) instead of stdout\n"
    "  --interested    write the scout list's \"interested\" variant\n"
    "  --filter TEXT   keep only the persons whose Name, Club, Nation or Position\n"
    "                  contains TEXT (a-z and A-Z alike, accents exact), as the\n"
    "                  desktop program's quick filter (Ctrl+F); applied before\n"
    "                  sorting and output, so a scout list or text table holds\n"
    "                  only those persons\n"
    "  --short-money   Value and Wage in short form: the pound sign and 1.65M,\n"
    "                  12.5K or 500 (texts, also in csv, txt and json), as the\n"
    "                  desktop program's Preferences offer\n";

// Appends items after text, separated by sep, broken into lines of at most
// 78 characters that start with four blanks.
void AppendWrapped(std::string &text, const std::vector<std::string> &items, std::string_view sep) {
  std::size_t column = 80;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = items[i] + (i + 1 < items.size() ? std::string(sep) : "");
    if (column + item.size() + 1 > 78) {
      text += "\n   ";
      column = 3;
    }
    text += " " + item;
    column += item.size() + 1;
  }
  text += "\n";
}

// The end of every command's help: the options all commands take and the
// exit statuses.
std::string WithCommonOptions(std::string text) {
  return std::move(text) + std::string(CommonText) + "\n" + std::string(ExitText);
}

// The same for a command that prints a list, after its output options.
std::string WithListOptions(std::string text) {
  return WithCommonOptions(std::move(text) + std::string(OutputText) + "Other options:\n" +
                           std::string(ProfileText));
}

std::string SearchHelp() {
  std::string text =
      "Usage: talvoran-cli search SAVE [criteria] [output options]\n"
      "\n"
      "Lists every person with playing data who meets all the criteria given. A\n"
      "criterion left out, or given its default, is not applied.\n"
      "\n"
      "Presets (JSON, keys are these flags without \"--\"):\n"
      "  --preset FILE        the preset's criteria; flags after it win\n"
      "  --save-preset FILE   writes the criteria in effect, then searches\n"
      "\n"
      "General:\n"
      "  --name TEXT                 part of the common name or of \"first second\"\n"
      "  --min-age N, --max-age N    any whole number\n"
      "  --nation SHORTNAME          nationality (first or second)\n"
      "  --eu-national\n"
      "  --based SHORTNAME           nation of the club (or own nation without a club)\n"
      "  --division NAME\n"
      "Positions (each one given must be played):";
  std::vector<std::string> items;
  for (const TPositionCriterion &position : PositionCriteria)
    items.push_back("--" + KebabCase(position.FieldName));
  AppendWrapped(text, items, ",");
  text += "Ability and reputation:\n"
          "  --min-ability N, --max-ability N                          0..200\n"
          "  --min-potential-ability N, --max-potential-ability N      0..200\n"
          "  --min-scout-rating N, --max-scout-rating N                0..100\n"
          "  --min-home-reputation N, --max-home-reputation N          0..10000\n"
          "  --min-current-reputation N, --max-current-reputation N    0..10000\n"
          "  --min-world-reputation N, --max-world-reputation N        0..10000\n"
          "  --min-club-reputation N, --max-club-reputation N          0..10000\n"
          "Contract:\n"
          "  --contract free-transfer|expired|expiring|unprotected\n"
          "  --bosman, --not-transfer-arranged\n"
          "  --non-promotion, --non-promotion-active, --relegation, --relegation-active,\n"
          "  --non-playing, --non-playing-active, --minimum-fee\n"
          "  --min-release-fee N, --max-release-fee N    any whole number\n"
          "  --transfer-status listed-by-club|listed-by-request|listed-for-loan\n"
          "  --squad-status INDEX    0..8:";
  items.clear();
  for (std::size_t i = 0; i < SquadStatusItems.size(); ++i)
    items.push_back(std::to_string(i) + " " + std::string(SquadStatusItems[i]));
  AppendWrapped(text, items, ",");
  text += "  --contract-type INDEX   0..7:";
  items.clear();
  for (std::size_t i = 0; i < ContractTypeItems.size(); ++i)
    items.push_back(std::to_string(i) + " " + std::string(ContractTypeItems[i]));
  AppendWrapped(text, items, ",");
  text += "  --min-value N, --max-value N, --min-wage N, --max-wage N    any whole number\n"
          "Attributes: --min-FIELD N, --max-FIELD N (0..20), FIELD one of:";
  items.clear();
  for (const TAttributeCriterion &attribute : AttributeCriteria)
    items.push_back(KebabCase(attribute.FieldName));
  AppendWrapped(text, items, "");
  text += "\n";
  return WithListOptions(std::move(text));
}

std::string TeamHelp() {
  std::string text = "Usage: talvoran-cli team SAVE (--club SHORTNAME | --club-index N) [output "
                     "options]\n"
                     "\n"
                     "Lists the squad of one club in slot order.\n"
                     "  --club SHORTNAME  the first club with that short name\n"
                     "  --club-index N    the club at that index of the saved game (from 0)\n"
                     "\n";
  return WithListOptions(std::move(text));
}

std::string InfoHelp() {
  return WithCommonOptions("Usage: talvoran-cli info SAVE [--json]\n"
                           "\n"
                           "Loads the saved game and prints whether it is compressed, its current\n"
                           "date and the number of records of each kind.\n"
                           "  --json         one JSON object instead of \"Key: value\" lines\n");
}

std::string PlayerHelp() {
  return WithCommonOptions(
      "Usage: talvoran-cli player SAVE --staff-index N [--json] [--explain]\n"
      "                           [--profile FILE]\n"
      "\n"
      "Prints every text of the player details window for the person at\n"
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
      std::string(ProfileText));
}

std::string ProfileHelp() {
  return "Usage: talvoran-cli profile [--out PATH]\n"
         "\n"
         "Prints the built-in rating profile (the position classes, who plays them\n"
         "and the weight of each attribute) as JSON, to start a profile of one's own\n"
         "from; --profile FILE on search, team and player rates with such a file.\n"
         "  --out PATH     write to PATH (replaced only once complete) instead of stdout\n"
         "  --help         show this text\n"
         "\n" +
         std::string(ExitText);
}

std::string CompareHelp() {
  return WithCommonOptions(
      "Usage: talvoran-cli compare SAVE --staff-index A --staff-index B [... up to 6]\n"
      "                            [--json]\n"
      "\n"
      "Shows 2 to 6 players side by side: one line per item (identity, age, club,\n"
      "nation, position, every attribute, the class ratings, value, wage and\n"
      "contract expiry), one column per player. The best value of each attribute\n"
      "and rating is marked with \"*\" (the lowest for Injury Proneness and\n"
      "Dirtiness); all tied players are marked.\n"
      "  --staff-index N  a person with playing data (index from 0); give it 2 to\n"
      "                   6 times, in the column order wanted\n"
      "  --json           {\"players\": [P1, P2, ...], \"best\": {\"Passing\": [0, 2],\n"
      "                   ...}}: each Pn is the object \"player --json\" prints,\n"
      "                   \"best\" lists per item the 0-based positions of the best\n" +
      std::string(ProfileText));
}

std::string ProgressHelp() {
  return WithCommonOptions(
      "Usage: talvoran-cli progress OLD NEW [criteria] [options]\n"
      "\n"
      "Lists what changed for every player between two saved games of one career:\n"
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
      "  --out PATH       write to PATH (replaced only once complete) instead of stdout\n" +
      std::string(ProfileText) + "Other options:\n");
}

} // namespace

std::string ToolHelp() {
  std::string text = "Usage: talvoran-cli COMMAND SAVE [options]\n"
                     "\n"
                     "Reads a saved game of the football-management game and shows what it holds.\n"
                     "\n"
                     "Commands:\n"
                     "  info SAVE [--json]                          counts and current date\n"
                     "  search SAVE [criteria] [output options]     search for players\n"
                     "  team SAVE (--club SHORTNAME | --club-index N) [output options]\n"
                     "                                              the squad of one club\n"
                     "  player SAVE --staff-index N [--json] [--explain]\n"
                     "                                              the details of one person\n"
                     "  compare SAVE --staff-index A --staff-index B [...] [--json]\n"
                     "                                              2 to 6 players side by side\n"
                     "  profile [--out PATH]                        the built-in rating profile\n"
                     "  progress OLD NEW [criteria] [options]       changes between two saves\n"
                     "\n"
                     "  --help                                      show this text\n"
                     "  --version                                   show the version and licence\n"
                     "\n"
                     "\"talvoran-cli COMMAND --help\" describes a command. Every command that\n"
                     "reads a saved game takes --trace. Texts on the command line are UTF-8.\n"
                     "\n";
  text += ExitText;
  return text;
}

std::string CommandHelp(std::string_view command) {
  if (command == "info")
    return InfoHelp();
  if (command == "search")
    return SearchHelp();
  if (command == "team")
    return TeamHelp();
  if (command == "player")
    return PlayerHelp();
  if (command == "compare")
    return CompareHelp();
  if (command == "profile")
    return ProfileHelp();
  if (command == "progress")
    return ProgressHelp();
  return {};
}

} // namespace talvoran::cli
