#include "sample/contract_generator.h"

#include <algorithm>
#include <cmath>

#include "sample/game_dates.h"

namespace talvoran::sample {

namespace {

// Every contract type code that reads differently somewhere: each kind in
// full and part time, with and without the ignored 0x40 bit, the "N/A" and
// "Invalid" kinds and kinds above 7.
constexpr std::uint8_t TypeCoverage[] = {0x02, 0x82, 0x42, 0xC2, 0x01, 0x81, 0x41, 0xC1,
                                         0x05, 0x85, 0x45, 0xC5, 0x00, 0x80, 0x40, 0x03,
                                         0x04, 0x83, 0x08, 0x88, 0x0A, 0x3F, 0xBF};
constexpr std::uint8_t LoanCoverage[] = {0x06, 0x07, 0x46, 0x47, 0x86, 0x87, 0xC6, 0xC7};
// Listed by club, by request, for loan, the first two together, request
// with loan, bits the texts ignore.
constexpr std::uint8_t TransferCoverage[] = {1, 8, 2, 9, 10, 3, 11, 4, 16, 0};
constexpr std::uint8_t ReleaseCoverage[] = {1, 2, 3, 2, 255};

} // namespace

TContractGenerator::TContractGenerator(std::uint64_t seed, TGameDate today, std::int32_t clubCount)
    : Random(seed), Today(today), ClubCount(clubCount) {}

std::uint8_t TContractGenerator::ContractType(bool partTime) {
  if (TypeTurn < std::size(TypeCoverage))
    return TypeCoverage[TypeTurn++];
  const std::uint8_t timeBit = partTime ? 0x80 : 0x00;
  const double r = Random.Unit();
  std::uint8_t kind = 0x02;
  if (r < 0.03)
    kind = 0x01; // monthly
  else if (r < 0.04)
    kind = 0x05; // trial
  else if (r < 0.041)
    kind = 0x08;
  const std::uint8_t extra = Random.Chance(0.1) ? 0x40 : 0x00;
  return static_cast<std::uint8_t>(kind | timeBit | extra);
}

std::uint8_t TContractGenerator::LoanType() {
  if (LoanTurn < std::size(LoanCoverage))
    return LoanCoverage[LoanTurn++];
  return Random.Chance(0.8) ? 0x06 : Random.Pick(std::span<const std::uint8_t>(LoanCoverage));
}

std::uint8_t TContractGenerator::TransferStatus() {
  if (TransferTurn < std::size(TransferCoverage))
    return TransferCoverage[TransferTurn++];
  const int r = Random.Range(0, 999);
  if (r < 820)
    return 0;
  if (r < 880)
    return 1;
  if (r < 910)
    return 8;
  if (r < 960)
    return 2;
  if (r < 970)
    return 9;
  if (r < 980)
    return 10;
  if (r < 990)
    return 3;
  return Random.Chance(0.5) ? 4 : 16;
}

std::uint8_t TContractGenerator::SquadStatus(TSquadStatus status) {
  // The low four bits carry nothing the program reads; real files have
  // values there now and then. The first contracts also take the unused high
  // values 9..15.
  int high = static_cast<int>(status);
  if (SquadTurn < 16)
    high = static_cast<int>(SquadTurn);
  ++SquadTurn;
  const int low = Random.Chance(0.2) ? Random.Range(1, 15) : 0;
  return static_cast<std::uint8_t>(high << 4 | low);
}

std::uint8_t TContractGenerator::ReleaseValue() {
  if (ReleaseTurn < std::size(ReleaseCoverage))
    return ReleaseCoverage[ReleaseTurn++];
  return Random.Chance(0.6) ? 1 : 2;
}

void TContractGenerator::Dates(TWorldContract &contract) {
  // Most contracts start on 1 July and run to 30 June a whole number of
  // seasons later; the rest start and end on any day.
  const int yearsAgo = Random.Range(0, 5);
  int startYear = Today.Year - yearsAgo;
  int startDay = Random.Chance(0.6) ? FirstOfJuly(startYear) : Random.Range(0, 364);
  if (DayNumber(MakeDate(static_cast<std::uint16_t>(startDay),
                         static_cast<std::uint16_t>(startYear))) > DayNumber(Today)) {
    --startYear;
  }
  contract.StartDate =
      MakeDate(static_cast<std::uint16_t>(startDay), static_cast<std::uint16_t>(startYear));

  const int seasons = Random.Range(1, 5);
  int endYear = startYear + seasons + (startDay > FirstOfJuly(startYear) ? 1 : 0);
  const bool expired = Random.Chance(0.01);
  // A contract that has run out is rare; the rest run at least into next summer.
  while (!expired && endYear <= Today.Year)
    ++endYear;
  const int endDay = Random.Chance(0.8) ? FirstOfJuly(endYear) - 1 : Random.Range(0, 364);
  contract.EndDate =
      MakeDate(static_cast<std::uint16_t>(endDay), static_cast<std::uint16_t>(endYear));
  if (expired && DayNumber(contract.EndDate) > DayNumber(Today))
    contract.EndDate = AddDays(Today, -Random.Range(0, 60));
}

void TContractGenerator::Bonuses(TWorldContract &contract, const TPlayerTerms &terms) {
  const bool attacking = terms.Role == TRole::Striker || terms.Role == TRole::Winger ||
                         terms.Role == TRole::AttackingMidfielder;
  const bool defending = terms.Role == TRole::Goalkeeper || terms.Role == TRole::CentreBack ||
                         terms.Role == TRole::FullBack || terms.Role == TRole::Sweeper;
  const auto bonus = [&](double chance) -> std::int32_t {
    if (!Random.Chance(chance))
      return -1;
    if (Random.Chance(0.08))
      return 0; // a bonus of nothing is still a bonus
    const int amount = std::max(50, terms.WeeklyWage / Random.Range(5, 20));
    return amount < 1000 ? amount / 10 * 10 : amount / 100 * 100;
  };
  contract.GoalBonus = bonus(attacking ? 0.5 : 0.08);
  contract.AssistBonus = bonus(attacking ? 0.25 : 0.05);
  contract.CleanSheetBonus = bonus(defending ? 0.35 : 0.03);
}

void TContractGenerator::ReleaseClauses(TWorldContract &contract, std::int32_t value) {
  if (ReleaseTurn >= std::size(ReleaseCoverage) && !Random.Chance(0.08))
    return;
  std::uint8_t TWorldContract::*clauses[] = {
      &TWorldContract::NonPromotionRelease, &TWorldContract::MinimumFeeRelease,
      &TWorldContract::NonPlayingRelease, &TWorldContract::RelegationRelease,
      &TWorldContract::ManagerJobRelease};
  if (ReleaseTurn < std::size(ReleaseCoverage)) {
    // The first contracts with clauses take each clause in turn.
    contract.*clauses[ReleaseTurn] = ReleaseValue();
  } else {
    const int count = Random.Range(1, 3);
    for (int i = 0; i < count; ++i)
      contract.*clauses[static_cast<std::size_t>(Random.Range(0, 4))] = ReleaseValue();
  }
  const double fee = std::max(50'000.0, value * (1.2 + Random.Unit() * 1.8));
  contract.ReleaseFee = static_cast<std::int32_t>(std::llround(fee / 25'000) * 25'000);
}

TWorldContract TContractGenerator::PlayerContract(const TPlayerTerms &terms) {
  TWorldContract c;
  c.Staff = terms.Staff;
  c.Club = terms.Club;
  c.WeeklyWage = terms.WeeklyWage;
  Dates(c);
  c.ContractType = terms.Status == TSquadStatus::OnTrial ? (terms.PartTime ? 0x85 : 0x05)
                                                         : ContractType(terms.PartTime);
  Bonuses(c, terms);
  ReleaseClauses(c, terms.Value);
  c.TransferStatus = TransferStatus();
  c.SquadStatus = SquadStatus(terms.Status);
  const bool endsWithinYear = DayNumber(c.EndDate) <= DayNumber(AddYears(Today, 1));
  if (endsWithinYear && terms.Age >= 23 && Random.Chance(0.3))
    c.LeavingOnBosman = 1;
  if (Random.Chance(0.01))
    c.TransferArrangedClub = Random.Range(0, ClubCount - 1);
  else if (Random.Chance(0.001))
    c.TransferArrangedClub = ClubCount + Random.Range(0, 9); // a club the file does not hold
  return c;
}

TWorldContract TContractGenerator::LoanContract(const TPlayerTerms &terms) {
  TWorldContract c;
  c.Staff = terms.Staff;
  c.Club = terms.Club;
  c.WeeklyWage = terms.WeeklyWage * Random.Range(0, 10) / 10 / 10 * 10;
  // A loan runs for part of this season.
  c.StartDate = AddDays(Today, -Random.Range(0, 120));
  c.EndDate = AddDays(Today, Random.Range(20, 270));
  c.ContractType = LoanType();
  c.GoalBonus = Random.Chance(0.1) ? 100 : -1;
  c.SquadStatus = SquadStatus(TSquadStatus::Backup);
  return c;
}

TWorldContract TContractGenerator::StaffContract(std::int32_t staff, std::int32_t club,
                                                 std::int32_t weeklyWage, bool partTime) {
  TWorldContract c;
  c.Staff = staff;
  c.Club = club;
  c.WeeklyWage = weeklyWage;
  Dates(c);
  c.ContractType = partTime ? 0x82 : 0x02;
  return c;
}

} // namespace talvoran::sample
