#include "value_text.h"

#include <array>
#include <charconv>
#include <iterator>

namespace talvoran {

namespace {

constexpr std::array<int, 12> DaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One element of a position text: its short and long word.
struct TPositionWord {
  std::string_view Short;
  std::string_view Long;
};

// The position words a player earns, in the order they are written. The
// rules keep "M" and "AM" apart from "DM" and from each other the way the
// game's own position strings do.
template <typename Append> void ForEachPosition(const TPlayerRecord &p, Append append) {
  if (Plays(p.Goalkeeper))
    append(TPositionWord{"GK", "Goalkeeper"});
  if (Plays(p.Sweeper))
    append(TPositionWord{"SW", "Sweeper"});
  if (Plays(p.Defender))
    append(TPositionWord{"D", "Defender"});
  if (Plays(p.DefensiveMidfielder))
    append(TPositionWord{"DM", "Defensive Midfielder"});
  if (Plays(p.Midfielder) && !Plays(p.DefensiveMidfielder) && !Plays(p.AttackingMidfielder))
    append(TPositionWord{"M", "Midfielder"});
  if ((Plays(p.AttackingMidfielder) || Plays(p.WingBack)) && !Plays(p.DefensiveMidfielder) &&
      (!Plays(p.Attacker) || Plays(p.Midfielder)))
    append(TPositionWord{"AM", "Attacking Midfielder"});
  if (Plays(p.Attacker)) {
    const bool forward = Plays(p.AttackingMidfielder) || Plays(p.LeftSide) || Plays(p.RightSide) ||
                         Plays(p.FreeRole);
    append(forward ? TPositionWord{"F", "Forward"} : TPositionWord{"S", "Striker"});
  }
}

// The words (short or long) of every position the player earns, joined by "/".
std::string PositionWords(const TPlayerRecord &player, std::string_view TPositionWord::*word) {
  std::string text;
  ForEachPosition(player, [&text, word](const TPositionWord &position) {
    if (!text.empty())
      text += '/';
    text += position.*word;
  });
  return text;
}

} // namespace

std::string GameDateToStr(const TGameDate &date) {
  const bool leap = date.LeapYear == 1;
  const int yearLength = leap ? 366 : 365;
  // Past the year's end the count runs on through the same calendar again;
  // the stored Year is printed regardless.
  int day = date.Day % yearLength;
  int month = 0;
  for (;; ++month) {
    const int length = DaysInMonth[month] + (month == 1 && leap ? 1 : 0);
    if (day < length)
      break;
    day -= length;
  }
  // Without a string per number: a list shows two dates per row.
  char text[16]; // "31.12.65535" at the longest
  char *end = text;
  for (const int number : {day + 1, month + 1, int{date.Year}}) {
    if (end != text)
      *end++ = '.';
    end = std::to_chars(end, std::end(text), number).ptr;
  }
  return std::string(text, end);
}

std::uint8_t GetAge(const TGameDate &reference, const TGameDate &birth) {
  // Eight-bit arithmetic on purpose: only the low byte of the difference
  // counts and the birthday correction wraps (one day short of 0 gives 255).
  auto age = static_cast<std::uint8_t>(reference.Year - birth.Year);
  if (reference.Day < birth.Day)
    age = static_cast<std::uint8_t>(age - 1);
  return age;
}

std::string PositionToShortStr(const TPlayerRecord &player) {
  std::string text = PositionWords(player, &TPositionWord::Short);
  if (Plays(player.Goalkeeper))
    return text;
  text += ' ';
  if (Plays(player.RightSide))
    text += 'R';
  if (Plays(player.LeftSide))
    text += 'L';
  if (Plays(player.Central))
    text += 'C';
  return text;
}

std::string PositionToLongStr(const TPlayerRecord &player) {
  const std::string text = PositionWords(player, &TPositionWord::Long);
  if (Plays(player.Goalkeeper))
    return text;
  std::string sides;
  const auto addSide = [&sides](std::string_view word) {
    if (!sides.empty())
      sides += '/';
    sides += word;
  };
  if (Plays(player.RightSide))
    addSide("Right");
  if (Plays(player.LeftSide))
    addSide("Left");
  if (Plays(player.Central))
    addSide("Central");
  return text + " (" + sides + ')';
}

std::string_view ContractTypeToStr(std::uint8_t code) {
  const bool partTime = (code & 0x80) != 0; // bit 6 carries nothing we show
  switch (code & 0x3F) {
  case 0:
    return "Invalid";
  case 1:
    return partTime ? "Part Time Monthly Contract" : "Full Time Monthly Contract";
  case 3:
  case 4:
    return "N/A";
  case 5:
    return partTime ? "Part Time Trial Contract" : "Full Time Trial Contract";
  case 6:
  case 7:
    return partTime ? "Part Time Loan Contract" : "Full Time Loan Contract";
  default: // 2 and 8..63
    return partTime ? "Part Time Contract" : "Full Time Contract";
  }
}

std::string_view TransferStatusToStr(std::uint8_t code) {
  if (code & 0x01)
    return "Transfer listed by club";
  if (code & 0x08)
    return "Transfer listed by request";
  if (code & 0x02)
    return "Listed for loan";
  return "Unknown";
}

namespace {

struct TSquadStatusText {
  std::string_view Short;
  std::string_view Long;
};

constexpr std::array<TSquadStatusText, 9> SquadStatusTexts = {{
    {"Uncertain", "Uncertain"},
    {"Indispensable To The Club", "This player is indispensable to the club"},
    {"Important First Team Player", "This player is important first team player"},
    {"Used In A Squad Rotation System", "This player is used in a squad rotation system"},
    {"Backup For The First Team", "This player is backup for the first team"},
    {"Hot Prospect For The Future", "This player is hot prospect for the future"},
    {"Decent Young Player", "This player is decent young player"},
    {"Not Needed By The Club", "This player is not needed by the club"},
    {"On Trial", "This player is on trial"},
}};

// Only the high nibble carries the status; codes past the table have no text.
const TSquadStatusText *SquadStatus(std::uint8_t code) {
  const std::size_t status = code >> 4;
  return status < SquadStatusTexts.size() ? &SquadStatusTexts[status] : nullptr;
}

} // namespace

std::string_view SquadStatusToShortStr(std::uint8_t code) {
  const auto *status = SquadStatus(code);
  return status ? status->Short : std::string_view{};
}

std::string_view SquadStatusToLongStr(std::uint8_t code) {
  const auto *status = SquadStatus(code);
  return status ? status->Long : std::string_view{};
}

} // namespace talvoran
