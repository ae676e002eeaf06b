/*
 * Copies fields from fixed offsets, counted from the record's first byte, into structs the caller
 * supplies; stored bytes without a field are passed over. Values are not checked here, so the
 * caller has to judge sizes and resolve indices. Nothing is kept between calls. DecodePlayer alone
 * depends on the memory layout of its struct, which the assertions below guard at compile time.
 */
#include "record_decoding.h"

#include <cstddef>
#include <cstring>

namespace talvoran {

namespace {

// The position, side and attribute bytes (offsets 15 to 68) are stored in the
// order of the record's fields from Goalkeeper to WorkRate, which lie next to
// each other (single bytes, no padding): one copy fills them all.
constexpr std::size_t FirstPlayerByte = 15;
// Both ends count: 68 - 15 + 1 = 54 bytes.
constexpr std::size_t PlayerByteCount = 68 - FirstPlayerByte + 1;
// WorkRate must lie 53 bytes behind Goalkeeper. A field added, removed or widened between them
// stops the build instead of shifting the attributes.
static_assert(offsetof(TPlayerRecord, WorkRate) - offsetof(TPlayerRecord, Goalkeeper) ==
              PlayerByteCount - 1);
// Pins Vision 52 bytes behind Goalkeeper, which the total length alone would not notice if it
// changed places with another field.
static_assert(offsetof(TPlayerRecord, Vision) - offsetof(TPlayerRecord, Goalkeeper) ==
              67 - FirstPlayerByte);

} // namespace

// The name starts at byte 8 and fills the rest of the entry: 8 + 260 = 268. Offset and size are
// taken as stored; OpenBlock checks them before use.
void DecodeBlock(const TByteReader &r, TBlockRecord &block) {
  block.Offset = r.I32(0);
  block.Size = r.I32(4);
  r.Text(8, block.Name);
}

void DecodeNation(const TByteReader &r, TNationRecord &nation, TNationLinks &links) {
  r.Text(56, nation.ShortName);
  r.Text(87, nation.Nationality);
  nation.EUStatus = r.U8(127);
  r.I32s(272, links.Nations);
}

void DecodeDivision(const TByteReader &r, TDivisionRecord &division, TDivisionLinks &links) {
  r.Text(4, division.Name);
  links.Nation = r.I32(93);
}

void DecodeClub(const TByteReader &r, TClubRecord &club, TClubLinks &links) {
  r.Text(4, club.Name);
  r.Text(56, club.ShortName);
  links.Nation = r.I32(83);
  links.Division = r.I32(87);
  links.DivisionLink1 = r.I32(91);
  links.DivisionLink2 = r.I32(96);
  club.Reputation = r.U16(128);

  // The links to people are interleaved with those to clubs. Six links from 155 end at 179, where
  // the three club links begin; they end at 191 with StaffLink7. Squad takes 50 * 4 = 200 bytes
  // from 215 to 415. Group4 ends at 475, so the 5 bytes before Group5 are skipped.
  TClubStaffIndices &staff = links.Staff;
  r.I32s(155, std::span(staff.Links).first(6)); // StaffLink1..6
  r.I32s(179, links.Clubs);
  staff.Links[6] = r.I32(191); // StaffLink7
  r.I32s(195, staff.Group1);
  staff.Links[7] = r.I32(207); // StaffLink8
  staff.Links[8] = r.I32(211); // StaffLink9
  r.I32s(215, staff.Squad);
  r.I32s(415, staff.Group2);
  r.I32s(435, staff.Group3);
  r.I32s(463, staff.Group4);
  r.I32s(480, staff.Group5);
}

void DecodeName(const TByteReader &r, TNameRecord &name, TNameLinks &links) {
  r.Text(0, name.Name);
  name.ID = r.I32(51);
  links.Nation = r.I32(55);
}

void DecodePlayer(const TByteReader &r, TPlayerRecord &p) {
  p.CurrentAbility = r.U16(5);
  p.PotentialAbility = r.U16(7);
  p.HomeReputation = r.U16(9);
  p.CurrentReputation = r.U16(11);
  p.WorldReputation = r.U16(13);
  // The copy spans many members, so it starts from the address of the whole struct plus an offset
  // and not from the single byte Goalkeeper.
  std::memcpy(reinterpret_cast<unsigned char *>(&p) + offsetof(TPlayerRecord, Goalkeeper),
              r.Slice(FirstPlayerByte, PlayerByteCount).data(), PlayerByteCount);
  p.Morale = r.U8(69);
}

void DecodeStaff(const TByteReader &r, TStaffRecord &s, TStaffLinks &links) {
  s.ID = r.I32(0);
  links.FirstName = r.I32(4);
  links.SecondName = r.I32(8);
  links.CommonName = r.I32(12);
  s.DateOfBirth = r.Date(16);
  links.Nation = r.I32(26);
  links.SecondNation = r.I32(30);
  s.InternationalApps = r.U8(34);
  s.InternationalGoals = r.U8(35);
  links.NationLink = r.I32(36);
  links.Club = r.I32(57);
  s.ContractExpiry = r.Date(70);
  s.Wage = r.I32(78);
  s.Value = r.I32(82);
  s.Adaptability = r.U8(86);
  s.Ambition = r.U8(87);
  s.Determination = r.U8(88);
  s.Loyality = r.U8(89);
  s.Pressure = r.U8(90);
  s.Professionalism = r.U8(91);
  s.Sportsmanship = r.U8(92);
  s.Temperament = r.U8(93);
  links.Player = r.I32(97);
  links.NonPlayer = r.I32(105);
  // Not stored in the record. They must start as null because AttachContract takes a null Contract
  // to mean that the person has none yet.
  s.Contract = nullptr;
  s.LoanContract = nullptr;
}

void DecodeContract(const TByteReader &r, TContractRecord &c, TContractLinks &links) {
  // Kept in the record itself and not in links, since AttachContract resolves it later.
  c.Staff = r.I32(0);
  links.Club = r.I32(4);
  c.WeeklyWage = r.I32(12);
  c.GoalBonus = r.I32(16);
  c.AssistBonus = r.I32(20);
  c.CleanSheetBonus = r.I32(24);
  c.NonPromotionRelease = r.U8(28);
  c.MinimumFeeRelease = r.U8(29);
  c.NonPlayingRelease = r.U8(30);
  c.RelegationRelease = r.U8(31);
  c.ManagerJobRelease = r.U8(32);
  c.ReleaseFee = r.I32(33);
  c.StartDate = r.Date(37);
  c.EndDate = r.Date(45);
  c.ContractType = r.U8(53);
  c.LeavingOnBosman = r.U8(73);
  links.TransferArrangedClub = r.I32(74);
  c.TransferStatus = r.U8(78);
  c.SquadStatus = r.U8(79);
}

} // namespace talvoran
