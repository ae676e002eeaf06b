/*
 * Builds records as raw bytes, decodes them and checks where the values land. Each decoding test
 * fills a TRecordBytes by offset, wraps it through Reader in a TByteReader and hands that to a
 * Decode function, which fills a record and, except for players, a separate set of links. Many
 * values equal the offset they are stored at, so a wrong result names the place it was read from.
 * The last test covers the reader's own bounds.
 */
#include "data/record_decoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save_builder.h"

namespace talvoran {
namespace {

using test::TRecordBytes;

// Every int32 field from first to end holds its own offset, so a field read
// from the wrong place shows which place it was.
TRecordBytes OffsetsAsValues(std::size_t size, std::size_t first, std::size_t end) {
  TRecordBytes r(size);
  // The last int32 must fit whole before end: from 155 to 475 the values run 155, 159 and so on to
  // 471, whose four bytes stop exactly at 475.
  for (std::size_t offset = first; offset + 4 <= end; offset += 4)
    r.I32(offset, static_cast<std::int32_t>(offset));
  return r;
}

// The span only views the record's bytes, so the record must stay alive and keep its size while
// the span is in use.
TByteReader Reader(const TRecordBytes &r) {
  return TByteReader(std::as_bytes(std::span(r.Bytes)));
}

TEST(RecordDecoding, NationTextsEndAtNulOrAtTheArraysEnd) {
  TRecordBytes r(290);
  r.Text(56, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").U8(82, 'X'); // 26 letters, no NUL
  // The explicit length 7 keeps the leading NUL; a plain literal would stop there and write
  // nothing. The letters behind it must not show up, hence the empty Nationality.
  r.Text(87, std::string("\0Hidden", 7)).U8(127, 2);
  r.I32(272, 5).I32(276, -1).I32(280, 0x01020304);
  TNationRecord nation;
  TNationLinks links;
  DecodeNation(Reader(r), nation, links);

  EXPECT_EQ(nation.ShortName.View(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_TRUE(nation.Nationality.Empty());
  EXPECT_EQ(nation.EUStatus, 2);
  EXPECT_THAT(links.Nations, ::testing::ElementsAre(5, -1, 0x01020304));
}

TEST(RecordDecoding, DivisionAndName) {
  TRecordBytes division(107);
  division.Text(4, "Premier").I32(93, 12);
  TDivisionRecord d;
  TDivisionLinks dLinks;
  DecodeDivision(Reader(division), d, dLinks);
  EXPECT_EQ(d.Name.View(), "Premier");
  EXPECT_EQ(dLinks.Nation, 12);

  TRecordBytes name(60);
  // The 51 letters end at offset 50 and the ID starts at 51 with byte 0x06, so no NUL ends the
  // name and reading one byte too many would change it.
  name.Text(0, std::string(51, 'n')).I32(51, 987654).I32(55, 3).U8(59, 'z');
  TNameRecord n;
  TNameLinks nLinks;
  DecodeName(Reader(name), n, nLinks);
  EXPECT_EQ(n.Name.View(), std::string(51, 'n'));
  EXPECT_EQ(n.ID, 987654);
  EXPECT_EQ(nLinks.Nation, 3);
}

TEST(RecordDecoding, ClubLinksComeFromTheirOffsets) {
  TRecordBytes r = OffsetsAsValues(581, 155, 475);
  r.I32(83, 83).I32(87, 87).I32(91, 91).I32(96, 96).U16(128, 7777);
  for (std::size_t i = 0; i < 20; ++i)
    r.I32(480 + 4 * i, static_cast<std::int32_t>(480 + 4 * i));
  r.Text(4, "Athletic Club Full").Text(56, "Athletic");
  TClubRecord club;
  TClubLinks links;
  DecodeClub(Reader(r), club, links);

  EXPECT_EQ(club.Name.View(), "Athletic Club Full");
  EXPECT_EQ(club.ShortName.View(), "Athletic");
  EXPECT_EQ(club.Reputation, 7777);
  EXPECT_EQ(links.Nation, 83);
  EXPECT_EQ(links.Division, 87);
  EXPECT_EQ(links.DivisionLink1, 91);
  EXPECT_EQ(links.DivisionLink2, 96);
  // The club links fill 179 to 190, in the midst of the staff links, which therefore jump from 175
  // to 191.
  EXPECT_THAT(links.Clubs, ::testing::ElementsAre(179, 183, 187));
  const auto &s = links.Staff;
  EXPECT_THAT(s.Links, ::testing::ElementsAre(155, 159, 163, 167, 171, 175, 191, 207, 211));
  EXPECT_THAT(s.Group1, ::testing::ElementsAre(195, 199, 203));
  EXPECT_EQ(s.Squad.front(), 215);
  EXPECT_EQ(s.Squad.back(), 215 + 49 * 4);
  EXPECT_EQ(s.Group2.front(), 415);
  EXPECT_EQ(s.Group3.front(), 435);
  EXPECT_EQ(s.Group4.back(), 471);
  EXPECT_EQ(s.Group5.front(), 480);
  EXPECT_EQ(s.Group5.back(), 480 + 19 * 4);
}

TEST(RecordDecoding, PlayerBytesInFieldOrder) {
  TRecordBytes r(70);
  r.U16(5, 150).U16(7, 190).U16(9, 1000).U16(11, 2000).U16(13, 3000).U8(69, 201);
  for (std::uint8_t offset = 15; offset <= 68; ++offset)
    r.U8(offset, offset);
  // Must follow the loop, which would put 42 back. 0xF6 is 246 unsigned but 246 - 256 = -10
  // signed, so it tells the two readings apart. Morale, 201 at offset 69, checks the opposite
  // case, an unsigned byte.
  r.U8(42, 0xF6); // Handling -10
  TPlayerRecord p;
  DecodePlayer(Reader(r), p);

  EXPECT_EQ(p.CurrentAbility, 150);
  EXPECT_EQ(p.PotentialAbility, 190);
  EXPECT_EQ(p.HomeReputation, 1000);
  EXPECT_EQ(p.CurrentReputation, 2000);
  EXPECT_EQ(p.WorldReputation, 3000);
  EXPECT_EQ(p.Goalkeeper, 15);
  EXPECT_EQ(p.FreeRole, 26);
  EXPECT_EQ(p.Acceleration, 27);
  EXPECT_EQ(p.Handling, -10);
  EXPECT_EQ(p.LongShots, 49);
  EXPECT_EQ(p.PlayerPace, 54);
  EXPECT_EQ(p.Vision, 67);
  EXPECT_EQ(p.WorkRate, 68);
  EXPECT_EQ(p.Morale, 201);
}

TEST(RecordDecoding, StaffFields) {
  TRecordBytes r(110);
  r.I32(0, 4242).I32(4, 4).I32(8, 8).I32(12, 12).Date(16, {45, 1980, 1});
  r.I32(26, 26).I32(30, 30).U8(34, 34).U8(35, 35).I32(36, 36).I32(57, 57);
  r.Date(70, {100, 2005, 0}).I32(78, 15000).I32(82, -2).I32(97, 97).I32(105, 105);
  for (std::uint8_t offset = 86; offset <= 93; ++offset)
    r.U8(offset, offset);
  TStaffRecord s;
  TStaffLinks links;
  DecodeStaff(Reader(r), s, links);

  EXPECT_EQ(s.ID, 4242);
  EXPECT_EQ(s.DateOfBirth.Day, 45);
  EXPECT_EQ(s.DateOfBirth.Year, 1980);
  EXPECT_EQ(s.DateOfBirth.LeapYear, 1);
  EXPECT_EQ(s.InternationalApps, 34);
  EXPECT_EQ(s.InternationalGoals, 35);
  EXPECT_EQ(s.ContractExpiry.Year, 2005);
  EXPECT_EQ(s.Wage, 15000);
  EXPECT_EQ(s.Value, -2);
  EXPECT_EQ(s.Adaptability, 86);
  EXPECT_EQ(s.Loyality, 89);
  EXPECT_EQ(s.Temperament, 93);
  EXPECT_EQ(links.FirstName, 4);
  EXPECT_EQ(links.SecondName, 8);
  EXPECT_EQ(links.CommonName, 12);
  EXPECT_EQ(links.Nation, 26);
  EXPECT_EQ(links.SecondNation, 30);
  EXPECT_EQ(links.NationLink, 36);
  EXPECT_EQ(links.Club, 57);
  EXPECT_EQ(links.Player, 97);
  EXPECT_EQ(links.NonPlayer, 105);
}

TEST(RecordDecoding, ContractFields) {
  TRecordBytes r(80);
  r.I32(0, 17).I32(4, 4).I32(12, 900).I32(16, -1).I32(20, 0).I32(24, 24);
  r.U8(28, 2).U8(29, 1).U8(30, 0).U8(31, 3).U8(32, 4).I32(33, 500000);
  // The two dates sit back to back, 37 to 44 and 45 to 52, with the contract type right behind at
  // 53, so a shifted read hits a neighbour's bytes.
  r.Date(37, {10, 2002, 0}).Date(45, {300, 2006, 0}).U8(53, 5).U8(73, 1).I32(74, 74);
  r.U8(78, 9).U8(79, 3);
  TContractRecord c;
  TContractLinks links;
  DecodeContract(Reader(r), c, links);

  EXPECT_EQ(c.Staff, 17);
  EXPECT_EQ(c.WeeklyWage, 900);
  EXPECT_EQ(c.GoalBonus, -1);
  EXPECT_EQ(c.AssistBonus, 0);
  EXPECT_EQ(c.CleanSheetBonus, 24);
  EXPECT_EQ(c.NonPromotionRelease, 2);
  EXPECT_EQ(c.MinimumFeeRelease, 1);
  EXPECT_EQ(c.RelegationRelease, 3);
  EXPECT_EQ(c.ManagerJobRelease, 4);
  EXPECT_EQ(c.ReleaseFee, 500000);
  EXPECT_EQ(c.StartDate.Day, 10);
  EXPECT_EQ(c.EndDate.Year, 2006);
  EXPECT_EQ(c.ContractType, 5);
  EXPECT_EQ(c.LeavingOnBosman, 1);
  EXPECT_EQ(c.TransferStatus, 9);
  EXPECT_EQ(c.SquadStatus, 3);
  EXPECT_EQ(links.Club, 4);
  EXPECT_EQ(links.TransferArrangedClub, 74);
}

TEST(ByteReader, RefusesReadsBeyondItsBytes) {
  const TRecordBytes r(6);
  const TByteReader reader = Reader(r);
  // Bytes 4 and 5 are the last of six, so this read just fits. The int32 at 3 starts inside but
  // would need byte 6, and the text of eight is too wide even from 0.
  EXPECT_NO_THROW(reader.U16(4));
  EXPECT_THROW(reader.I32(3), TLoadError);
  EXPECT_THROW(reader.U8(6), TLoadError);
  TFixedText<8> text;
  EXPECT_THROW(reader.Text(0, text), TLoadError);
}

} // namespace
} // namespace talvoran
