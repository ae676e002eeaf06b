/*
 * Turns world structs into fixed-size binary records by writing their fields at constant offsets.
 * Each record function wraps the caller's buffer in a TRecordBytes, which checks the size once and
 * then bounds-checks each write, while StoreDate does its own check and also serves the dates
 * inside records. Values are split into bytes by shifting, so the result depends neither on the
 * machine's byte order nor on alignment. An exception from a text field can leave a record partly
 * written.
 */
#include "sample/record_layout.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/format.h"

namespace talvoran::sample {

namespace {

// Writes little-endian values at offsets inside one record, refusing to write
// past its end (a wrong offset table shows up at once).
class TRecordBytes {
public:
  // Demands the exact size, not just enough room, so a buffer meant for another record kind is
  // refused before anything is written, provided the sizes differ.
  TRecordBytes(std::span<std::byte> bytes, std::size_t expectedSize) : Bytes(bytes) {
    if (bytes.size() != expectedSize)
      throw std::invalid_argument("record buffer of " + std::to_string(bytes.size()) +
                                  " bytes, expected " + std::to_string(expectedSize));
  }

  void U8(std::size_t offset, std::uint8_t value) { At(offset, 1)[0] = std::byte{value}; }
  // The cast keeps the bit pattern, so -1 is stored as 0xFF.
  void I8(std::size_t offset, std::int8_t value) { U8(offset, static_cast<std::uint8_t>(value)); }
  void U16(std::size_t offset, std::uint16_t value) { Little(offset, value, 2); }
  // Going through the unsigned type makes the shifts in Little well defined for negative values:
  // -1 becomes four 0xFF bytes.
  void I32(std::size_t offset, std::int32_t value) {
    Little(offset, static_cast<std::uint32_t>(value), 4);
  }
  void Date(std::size_t offset, const TGameDate &date) {
    StoreDate(date, At(offset, format::GameDateSize));
  }
  // The text's bytes, then NULs to the end of the field; a text as long as
  // the field is stored without NUL.
  void Text(std::size_t offset, std::size_t width, const std::string &text) {
    // Checked before the first byte is written, so a text that is too long leaves its field as it
    // was. The length counts bytes, not characters.
    if (text.size() > width)
      throw std::length_error("text of " + std::to_string(text.size()) + " bytes in a field of " +
                              std::to_string(width) + ": " + text);
    auto field = At(offset, width);
    // Runs over the whole width rather than the text, so that nothing the buffer held before
    // remains behind a short text.
    for (std::size_t i = 0; i < width; ++i)
      field[i] = i < text.size() ? static_cast<std::byte>(text[i]) : std::byte{0};
  }
  // Ids are packed four bytes apart, and the array's size alone decides how far the block reaches.
  // A longer array in the world struct would run into the next field of the record.
  template <std::size_t N> void Links(std::size_t offset, const std::array<std::int32_t, N> &ids) {
    for (std::size_t i = 0; i < N; ++i)
      I32(offset + 4 * i, ids[i]);
  }

private:
  // All writes to the record pass through here. The check knows only the record's end, not the
  // neighbouring fields, so keeping fields from overlapping is up to the offsets.
  std::span<std::byte> At(std::size_t offset, std::size_t width) {
    if (offset + width > Bytes.size())
      throw std::out_of_range("field at " + std::to_string(offset) + " beyond the record");
    return Bytes.subspan(offset, width);
  }
  // Lowest byte first: 1000 is 0x03E8 and is stored as E8 03. The width must be at most 4, the
  // size of the value.
  void Little(std::size_t offset, std::uint32_t value, std::size_t width) {
    auto field = At(offset, width);
    for (std::size_t i = 0; i < width; ++i)
      field[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
  }

  std::span<std::byte> Bytes;
};

// The signed bytes of a player record from the Goalkeeper rating (15) to
// WorkRate (68), in stored order.
struct TPlayerByte {
  std::size_t Offset;
  std::int8_t TWorldPlayer::*Field;
};
// Offsets are written out rather than derived from the order in the struct, so members of
// TWorldPlayer can move without changing the record.
constexpr TPlayerByte PlayerBytes[] = {
    {15, &TWorldPlayer::Goalkeeper},      {16, &TWorldPlayer::Sweeper},
    {17, &TWorldPlayer::Defender},        {18, &TWorldPlayer::DefensiveMidfielder},
    {19, &TWorldPlayer::Midfielder},      {20, &TWorldPlayer::AttackingMidfielder},
    {21, &TWorldPlayer::Attacker},        {22, &TWorldPlayer::WingBack},
    {23, &TWorldPlayer::RightSide},       {24, &TWorldPlayer::LeftSide},
    {25, &TWorldPlayer::Central},         {26, &TWorldPlayer::FreeRole},
    {27, &TWorldPlayer::Acceleration},    {28, &TWorldPlayer::Aggression},
    {29, &TWorldPlayer::Agility},         {30, &TWorldPlayer::Anticipation},
    {31, &TWorldPlayer::Balance},         {32, &TWorldPlayer::Bravery},
    {33, &TWorldPlayer::Consistency},     {34, &TWorldPlayer::Corners},
    {35, &TWorldPlayer::Crossing},        {36, &TWorldPlayer::Decisions},
    {37, &TWorldPlayer::Dirtiness},       {38, &TWorldPlayer::Dribbling},
    {39, &TWorldPlayer::Finishing},       {40, &TWorldPlayer::Flair},
    {41, &TWorldPlayer::FreeKicks},       {42, &TWorldPlayer::Handling},
    {43, &TWorldPlayer::Heading},         {44, &TWorldPlayer::ImportantMatches},
    {45, &TWorldPlayer::InjuryProneness}, {46, &TWorldPlayer::Jumping},
    {47, &TWorldPlayer::Leadership},      {48, &TWorldPlayer::LeftFoot},
    {49, &TWorldPlayer::LongShots},       {50, &TWorldPlayer::Marking},
    {51, &TWorldPlayer::Movement},        {52, &TWorldPlayer::NaturalFitness},
    {53, &TWorldPlayer::OneOnOnes},       {54, &TWorldPlayer::PlayerPace},
    {55, &TWorldPlayer::Passing},         {56, &TWorldPlayer::Penalties},
    {57, &TWorldPlayer::Positioning},     {58, &TWorldPlayer::Reflexes},
    {59, &TWorldPlayer::RightFoot},       {60, &TWorldPlayer::Stamina},
    {61, &TWorldPlayer::Strength},        {62, &TWorldPlayer::Tackling},
    {63, &TWorldPlayer::Teamwork},        {64, &TWorldPlayer::Technique},
    {65, &TWorldPlayer::ThrowIns},        {66, &TWorldPlayer::Versatility},
    {67, &TWorldPlayer::Vision},          {68, &TWorldPlayer::WorkRate},
};
// Catches a forgotten or extra entry by count only; that each offset occurs once still has to be
// kept by hand.
static_assert(std::size(PlayerBytes) == 68 - 15 + 1, "every byte from 15 to 68 is a field");

} // namespace

// Accepts a larger span and writes just its first GameDateSize bytes: day and year with two bytes
// each, then the leap year flag with four. Year 2001 is 0x07D1 and is stored as D1 07.
void StoreDate(const TGameDate &date, std::span<std::byte> at) {
  if (at.size() < format::GameDateSize)
    throw std::out_of_range("date field too small");
  const std::uint32_t leap = static_cast<std::uint32_t>(date.LeapYear);
  const std::uint8_t bytes[] = {
      static_cast<std::uint8_t>(date.Day & 0xFF),     static_cast<std::uint8_t>(date.Day >> 8),
      static_cast<std::uint8_t>(date.Year & 0xFF),    static_cast<std::uint8_t>(date.Year >> 8),
      static_cast<std::uint8_t>(leap & 0xFF),         static_cast<std::uint8_t>((leap >> 8) & 0xFF),
      static_cast<std::uint8_t>((leap >> 16) & 0xFF), static_cast<std::uint8_t>(leap >> 24)};
  // The loop indexes the eight bytes above, so GameDateSize must not be larger than that.
  for (std::size_t i = 0; i < format::GameDateSize; ++i)
    at[i] = std::byte{bytes[i]};
}

// ShortName ends at byte 81 and Nationality starts at 87; the bytes between are not touched. If
// Nationality is too long, ShortName has already been written when the exception leaves.
void StoreNation(const TWorldNation &nation, std::span<std::byte> record) {
  TRecordBytes r(record, format::NationSize);
  r.Text(56, 26, nation.ShortName);
  r.Text(87, 26, nation.Nationality);
  r.U8(127, nation.EUStatus);
  r.I32(272, nation.NationLink1);
  r.I32(276, nation.NationLink2);
  r.I32(280, nation.NationLink3);
}

void StoreDivision(const TWorldDivision &division, std::span<std::byte> record) {
  TRecordBytes r(record, format::DivisionSize);
  r.Text(4, 51, division.Name);
  r.I32(93, division.Nation);
}

// The staff links are one array in memory but three separate runs in the record: the first six
// from 155, the seventh at 191 and the last two from 207, with other link blocks between them.
void StoreClub(const TWorldClub &club, std::span<std::byte> record) {
  TRecordBytes r(record, format::ClubSize);
  r.Text(4, 51, club.Name);
  r.Text(56, 26, club.ShortName);
  r.I32(83, club.Nation);
  r.I32(87, club.Division);
  r.I32(91, club.DivisionLink1);
  r.I32(96, club.DivisionLink2);
  r.U16(128, club.Reputation);
  for (std::size_t i = 0; i < 6; ++i) // StaffLink1..6 at 155..175
    r.I32(155 + 4 * i, club.StaffLinks[i]);
  r.Links(179, club.ClubLinks);
  r.I32(191, club.StaffLinks[6]);
  r.Links(195, club.StaffGroup1);
  r.I32(207, club.StaffLinks[7]);
  r.I32(211, club.StaffLinks[8]);
  // The next block starts at 415, so there is room for (415 - 215) / 4 = 50 squad ids.
  r.Links(215, club.Squad);
  r.Links(415, club.StaffGroup2);
  r.Links(435, club.StaffGroup3);
  r.Links(463, club.StaffGroup4);
  r.Links(480, club.StaffGroup5);
}

// The ID follows the 51-byte text directly and so sits at an odd offset, which is fine because it
// is written byte by byte.
void StoreName(const TWorldName &name, std::span<std::byte> record) {
  TRecordBytes r(record, format::NameSize);
  r.Text(0, 51, name.Name);
  r.I32(51, name.ID);
  r.I32(55, name.Nation);
}

// The two-byte values fill 5..14, the table covers 15..68 and Morale follows at 69, so these
// writes leave no gap; bytes 0..4 stay as the caller left them.
void StorePlayer(const TWorldPlayer &player, std::span<std::byte> record) {
  TRecordBytes r(record, format::PlayerSize);
  r.U16(5, player.CurrentAbility);
  r.U16(7, player.PotentialAbility);
  r.U16(9, player.HomeReputation);
  r.U16(11, player.CurrentReputation);
  r.U16(13, player.WorldReputation);
  for (const auto &field : PlayerBytes)
    r.I8(field.Offset, player.*field.Field);
  r.U8(69, player.Morale);
}

// The offsets are not contiguous: the names end at byte 15 and the birth date follows at once, but
// Club, for example, starts at 57, well after NationLink ends at 39.
void StoreStaff(const TWorldStaff &staff, std::span<std::byte> record) {
  TRecordBytes r(record, format::StaffSize);
  r.I32(0, staff.ID);
  r.I32(4, staff.FirstName);
  r.I32(8, staff.SecondName);
  r.I32(12, staff.CommonName);
  r.Date(16, staff.DateOfBirth);
  r.I32(26, staff.Nation);
  r.I32(30, staff.SecondNation);
  r.U8(34, staff.InternationalApps);
  r.U8(35, staff.InternationalGoals);
  r.I32(36, staff.NationLink);
  r.I32(57, staff.Club);
  r.Date(70, staff.ContractExpiry);
  r.I32(78, staff.Wage);
  r.I32(82, staff.Value);
  r.U8(86, staff.Adaptability);
  r.U8(87, staff.Ambition);
  r.U8(88, staff.Determination);
  r.U8(89, staff.Loyality);
  r.U8(90, staff.Pressure);
  r.U8(91, staff.Professionalism);
  r.U8(92, staff.Sportsmanship);
  r.U8(93, staff.Temperament);
  r.I32(97, staff.Player);
  r.I32(105, staff.NonPlayer);
}

// The one-byte release flags at 28..32 push ReleaseFee to the odd offset 33. The two dates start
// eight bytes apart, so a date must not take more than eight bytes or the first would run into the
// second.
void StoreContract(const TWorldContract &contract, std::span<std::byte> record) {
  TRecordBytes r(record, format::ContractSize);
  r.I32(0, contract.Staff);
  r.I32(4, contract.Club);
  r.I32(12, contract.WeeklyWage);
  r.I32(16, contract.GoalBonus);
  r.I32(20, contract.AssistBonus);
  r.I32(24, contract.CleanSheetBonus);
  r.U8(28, contract.NonPromotionRelease);
  r.U8(29, contract.MinimumFeeRelease);
  r.U8(30, contract.NonPlayingRelease);
  r.U8(31, contract.RelegationRelease);
  r.U8(32, contract.ManagerJobRelease);
  r.I32(33, contract.ReleaseFee);
  r.Date(37, contract.StartDate);
  r.Date(45, contract.EndDate);
  r.U8(53, contract.ContractType);
  r.U8(73, contract.LeavingOnBosman);
  r.I32(74, contract.TransferArrangedClub);
  r.U8(78, contract.TransferStatus);
  r.U8(79, contract.SquadStatus);
}

} // namespace talvoran::sample
