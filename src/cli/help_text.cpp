/*
 * Puts together the help texts from fixed passages and from tables: the command table for usages
 * and summaries, the criteria tables for the search options. Fixed passages are broken into lines
 * by hand, while generated lists and usages are wrapped here to LineWidth. ToolHelp lists all
 * commands, and CommandHelp frames one command's own text with its usage, the shared options and
 * the exit status.
 */
#include "help_text.h"

#include <utility>
#include <vector>

#include "commands.h"
#include "search/search_criteria.h"
#include "search_flags.h"

namespace talvoran::cli {

namespace {

// The limit for both wrapping functions; a line may be exactly this long.
constexpr std::size_t LineWidth = 78;
// Where a command's summary starts in the tool's list.
constexpr std::size_t SummaryColumn = 46;

// The description starts at column 17, as in HelpOptionText and ProfileOptionHelp, so the options
// line up when they are printed below each other.
constexpr std::string_view TraceText =
    "  --trace        print every status and progress notification of the load (and\n"
    "                 the search) to stderr as \"status: TEXT\" and \"progress: N\"\n";
constexpr std::string_view HelpOptionText = "  --help         show this text\n";

constexpr std::string_view ExitText =
    "Exit status: 0 success; 1 the saved game could not be loaded or the output\n"
    "could not be written; 2 a usage error.\n";

// Fixed text: the option names, formats and defaults here don't follow the parser, so a change
// there has to be repeated here.
constexpr std::string_view OutputText =
    "Output options:\n"
    "  --columns LIST  comma-separated column captions in the order to show, or\n"
    "                  \"all\" (the 76 columns); default:\n"
    "                  Name,Nation,Club,Position,Ability,Pot Ability,Age,Value,Scout Rating\n"
    "  --sort CAPTION[:asc|:desc]  sort like a header click (asc is the first click,\n"
    "                  so --sort Age lists the oldest first); default Name:asc\n"
    "  --format table|csv|txt|pls|xlsx|json  default table; csv, txt, pls and\n"
    "                  xlsx are the files the desktop program saves (pls keeps the\n"
    "                  list order; xlsx, an Excel workbook, needs --out and is\n"
    "                  missing from builds without libxlsxwriter)\n"
    "  --out PATH      write to PATH (replaced only once complete) instead of stdout\n"
    "  --encoding windows-1252|utf-8  with --format csv: the texts as the saved\n"
    "                  game holds them (default) or as UTF-8 after a byte-order\n"
    "                  mark, which spreadsheets read with every accent\n"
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
  // Starting past LineWidth makes the first item open a new line, so callers pass a text whose
  // last line is a finished heading without a line break. With no items only the closing line
  // break is added.
  std::size_t column = 80;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = items[i] + (i + 1 < items.size() ? std::string(sep) : "");
    // The extra 1 is the blank before the item, and the item's own separator counts too. At column
    // 40 an item of 37 characters ends at 78 and stays; one of 38 moves down.
    if (column + item.size() + 1 > LineWidth) {
      // Three blanks only, because the blank written before each item makes the fourth.
      text += "\n   ";
      column = 3;
    }
    text += " " + item;
    column += item.size() + 1;
  }
  text += "\n";
}

// The words of a usage, a bracketed group ("[--profile FILE]") kept whole.
std::vector<std::string> UsageWords(std::string_view usage) {
  std::vector<std::string> words;
  // How many brackets are open. A blank splits words only at depth 0, so "info SAVE [--profile
  // FILE]" gives "info", "SAVE" and "[--profile FILE]".
  int depth = 0;
  std::string word;
  for (const char c : usage) {
    if (c == ' ' && depth == 0) {
      // Skips the empty word that a leading or doubled blank would otherwise yield.
      if (!word.empty())
        words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is emptied before the next word is
      // gathered.
      word.clear();
      continue;
    }
    // Adds 1 for an opening bracket, takes 1 off for a closing one and is 0 for other characters.
    // Round and square brackets share the count, so nested groups stay whole too.
    depth += (c == '[' || c == '(') - (c == ']' || c == ')');
    word += c;
  }
  // The last word has no blank after it to push it.
  if (!word.empty())
    words.push_back(std::move(word));
  return words;
}

// prefix and the usage, broken before a word that would pass the line's
// end; the lines after the first start under the word after the command's
// name.
std::string WrappedUsage(std::string_view prefix, std::string_view usage) {
  const std::vector<std::string> words = UsageWords(usage);
  std::string text(prefix);
  // With the prefix "  " and the first word "info" this is 2 + 4 + 1 = 7, the column where the
  // second word starts.
  const std::size_t indent = prefix.size() + (words.empty() ? 0 : words.front().size() + 1);
  std::size_t column = prefix.size();
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The blank before the word counts: from column 60 a word of 17 characters just fits at 78,
    // and one of 18 goes to the next line. The blank is written only when the word stays, so
    // broken lines have none at their end. A group too long for a line is not split and runs past
    // the limit.
    if (i > 0 && column + 1 + words[i].size() > LineWidth) {
      text += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (i > 0) {
      text += ' ';
      ++column;
    }
    text += words[i];
    column += words[i].size();
  }
  return text;
}

} // namespace

std::string ProfileOptionHelp() {
  return "  --profile FILE rate with the rating profile in FILE (see \"talvoran-cli\n"
         "                 profile\") instead of the built-in one; a profile that\n"
         "                 cannot be used ends the command with status 1\n";
}

std::string ListOptionsHelp() {
  // The string_view is copied into a string first, as it cannot be joined to a literal with +.
  return std::string(OutputText) + "Other options:\n" + ProfileOptionHelp();
}

std::string SearchCriteriaHelp() {
  // This heading, and each later one before a generated list, ends without a line break because
  // AppendWrapped starts with one. AppendWrapped also ends its list with a line break, so the next
  // passage can follow directly.
  std::string text =
      "General:\n"
      "  --name TEXT                 part of the common name or of \"first second\"\n"
      "  --min-age N, --max-age N    any whole number\n"
      "  --nation SHORTNAME          nationality (first or second)\n"
      "  --eu-national\n"
      "  --based SHORTNAME           nation of the club (or own nation without a "
      "club)\n"
      "  --division NAME\n"
      "Positions (each one given must be played):";
  std::vector<std::string> items;
  // The option names come from the criteria table through KebabCase, so a new entry appears here
  // without a change to this text.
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
  // The number shown is the item's index in the table, which is what the user passes; reordering
  // the table changes the meaning of the numbers. The range in the heading is fixed text and must
  // be kept in step with the table's size.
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
  // No separator: these are bare field names to put in place of FIELD, parted by blanks alone.
  AppendWrapped(text, items, "");
  return text;
}

std::string ToolHelp() {
  std::string text = "Usage: talvoran-cli COMMAND SAVE [options]\n"
                     "\n"
                     "Reads a saved game of the football-management game and shows what it holds.\n"
                     "\n"
                     "Commands:\n";
  for (const TCommand &command : Commands()) {
    std::string line = WrappedUsage("  ", command.Usage);
    // A wrapped usage has several lines, and only the length of the last one decides where the
    // summary can go.
    const std::size_t lastLine = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
    // At least two blanks must part usage and summary. A last line of 20 characters gets 26 blanks
    // and one of 44 gets 2; from 45 on the summary moves to a line of its own, at the same column.
    if (line.size() - lastLine + 2 <= SummaryColumn)
      line += std::string(SummaryColumn - (line.size() - lastLine), ' ');
    else
      line += "\n" + std::string(SummaryColumn, ' ');
    text += line + std::string(command.Summary) + "\n";
  }
  text += "\n";
  // The 8 here and the 11 below are the lengths of "  --help" and "  --version" with their leading
  // blanks; they must change with those texts.
  text += std::string("  --help") + std::string(SummaryColumn - 8, ' ') + "show this text\n";
  text += std::string("  --version") + std::string(SummaryColumn - 11, ' ') +
          "show the version and licence\n";
  text += "\n"
          "\"talvoran-cli COMMAND --help\" describes a command. Every command that\n"
          "reads a saved game takes --trace. Texts on the command line are UTF-8.\n"
          "\n";
  text += ExitText;
  return text;
}

std::string CommandHelp(std::string_view name) {
  const TCommand *command = FindCommand(name);
  // The empty result tells the caller that the name is unknown; a known command's text is never
  // empty.
  if (!command)
    return {};
  std::string text = WrappedUsage("Usage: talvoran-cli ", command->Usage);
  // The command's own text has to end with a line break, since the --trace or --help entry is
  // appended straight after it.
  text += "\n\n" + command->Help();
  if (command->ReadsSave)
    text += TraceText;
  text += std::string(HelpOptionText) + "\n" + std::string(ExitText);
  return text;
}

} // namespace talvoran::cli
