// What a search tells its caller: the status texts in stage order, the
// progress of each stage, and the list it leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "search_world.h"

namespace talvoran::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The texts of all 87 stages in the order the search runs them.
const std::vector<std::string> AllStages = {"Checking Players",
                                            "Checking Names",
                                            "Checking Age",
                                            "Checking Nation",
                                            "Checking EU National",
                                            "Checking Based Nation",
                                            "Checking Division",
                                            "Checking Goalkeeper",
                                            "Checking Defender",
                                            "Checking Midfielder",
                                            "Checking Attacker",
                                            "Checking Sweeper",
                                            "Checking Defensive Midfielder",
                                            "Checking Attacking Midfielder",
                                            "Checking Wing Back",
                                            "Checking Free Role",
                                            "Checking Left Side",
                                            "Checking Central",
                                            "Checking Right Side",
                                            "Checking Ability",
                                            "Checking Potential Ability",
                                            "Checking Scout Rating",
                                            "Checking Home Reputation",
                                            "Checking Current Reputation",
                                            "Checking World Reputation",
                                            "Checking Club Reputation",
                                            "Checking Contract",
                                            "Checking Leaving On Bosman",
                                            "Checking Not Transfer Arranged",
                                            "Checking Non Promotion Clause",
                                            "Checking Relegation Clause",
                                            "Checking Non Playing Clause",
                                            "Checking Minimum Fee Clause",
                                            "Checking Release Fee",
                                            "Checking Transfer Status",
                                            "Checking Squad Status",
                                            "Checking Contract Type",
                                            "Checking Value",
                                            "Checking Wage",
                                            "Checking Acceleration",
                                            "Checking Adaptability",
                                            "Checking Aggression",
                                            "Checking Agility",
                                            "Checking Ambition",
                                            "Checking Anticipation",
                                            "Checking Balance",
                                            "Checking Bravery",
                                            "Checking Consistency",
                                            "Checking Corners",
                                            "Checking Vision",
                                            "Checking Crossing",
                                            "Checking Decisions",
                                            "Checking Determination",
                                            "Checking Dirtiness",
                                            "Checking Dribbling",
                                            "Checking Finishing",
                                            "Checking Flair",
                                            "Checking Handling",
                                            "Checking Heading",
                                            "Checking Leadership",
                                            "Checking ImportantMatches",
                                            "Checking InjuryProneness",
                                            "Checking Jumping",
                                            "Checking LongShots",
                                            "Checking Loyality",
                                            "Checking Marking",
                                            "Checking NaturalFitness",
                                            "Checking Movement",
                                            "Checking OneOnOnes",
                                            "Checking PlayerPace",
                                            "Checking Passing",
                                            "Checking Penalties",
                                            "Checking Positioning",
                                            "Checking Pressure",
                                            "Checking Professionalism",
                                            "Checking Reflexes",
                                            "Checking FreeKicks",
                                            "Checking Sportsmanship",
                                            "Checking Stamina",
                                            "Checking Strength",
                                            "Checking Tackling",
                                            "Checking Teamwork",
                                            "Checking Technique",
                                            "Checking Temperament",
                                            "Checking ThrowIns",
                                            "Checking Versatility",
                                            "Checking WorkRate"};

// Criteria under which every stage runs, each set so that the players built
// by AddLenientPlayer pass it.
TSearchCriteria EveryStageActive(const TNationRecord &nation, const TDivisionRecord &division) {
  TSearchCriteria c;
  // Matches "Adam" but not "Bo", which is how one player can be removed by the name stage alone.
  c.Name = "a";
  c.MinAge = 1;
  c.MaxAge = 100;
  // One nation serves for both criteria, so the caller has to give it to the player and to his
  // club.
  c.Nation = &nation;
  c.EUNational = true;
  c.Based = &nation;
  c.Division = &division;
  // AddLenientPlayer walks the same table to set ratings, so a position added there is both
  // checked here and met by the players.
  for (const TPositionCriterion &position : PositionCriteria)
    c.*position.Checked = true;
  // Only the maximum is lowered for abilities, scout rating and reputations. AddLenientPlayer sets
  // none of the player's own values here, so a raised minimum could reject him; the club's
  // reputation of 5000 comes from the caller.
  c.AbilityMax = 199;
  c.PotentialAbilityMax = 199;
  c.ScoutRatingMax = 99;
  c.HomeReputationMax = 9999;
  c.CurrentReputationMax = 9999;
  c.WorldReputationMax = 9999;
  c.ClubReputationMax = 9999;
  c.Contract = 2; // "Expiring"
  c.Bosman = true;
  // The stage behind this flag announces itself as "Checking Not Transfer Arranged", so it is met
  // by a player for whom no transfer is set up.
  c.TransferArranged = true;
  c.NonPromotion = c.Relegation = c.NonPlaying = c.MinimumFee = true;
  // A minimum alone starts the stage, and the contract's fee of 500 passes it. Value and wage
  // below are switched on the same way and met by 1000 and 100.
  c.MinReleaseFee = 1;
  // 0 is a real choice here and not "no filter": the stage list expects "Checking Transfer Status"
  // to run with it.
  c.TransferStatus = 0;
  c.SquadStatus = 1;
  c.ContractType = 5;
  c.MinValue = 1;
  c.MinWage = 1;
  // Lowering the maximum is enough to start a stage for each attribute, and players whose
  // attributes were never set still pass.
  for (TAttributeBounds &attribute : c.Attributes)
    attribute.Max = 19;
  return c;
}

TStaffRecord &AddLenientPlayer(TSearchWorld &world, const TNationRecord &nation,
                               const TClubRecord &club) {
  // 15 is the lowest rating that passes a position criterion, so these players meet each one
  // without any margin.
  TPlayerRecord player;
  for (const TPositionCriterion &position : PositionCriteria)
    player.*position.Rating = 15;
  TStaffRecord person;
  person.CommonName = world.CommonName("Adam");
  person.DateOfBirth = Date(1980, 0);
  person.Nation = &nation;
  person.Club = &club;
  person.Value = 1000;
  // From here on the record in the world is the one to use. The contract is attached to added,
  // because attaching it to the local person would leave the searched record without one.
  TStaffRecord &added = world.AddPlayer(player, person);
  TContractRecord contract;
  contract.EndDate = Date(2002, 200);
  contract.LeavingOnBosman = 1;
  // These four flags answer the four clause criteria that EveryStageActive sets together; clearing
  // one would drop the player at that clause's stage.
  contract.NonPromotionRelease = contract.RelegationRelease = 1;
  contract.NonPlayingRelease = contract.MinimumFeeRelease = 1;
  contract.ReleaseFee = 500;
  // The record's numbers are not the criteria's numbers. Transfer status 1 meets criterion 0,
  // squad status 0x10 meets criterion 1 and contract type 0x02 meets criterion 5, so a change on
  // one side needs the matching change in EveryStageActive.
  contract.TransferStatus = 1;
  contract.SquadStatus = 0x10;
  contract.ContractType = 0x02;
  contract.WeeklyWage = 100;
  world.GiveContract(added, contract);
  // Returned by reference so that a caller can alter one field afterwards, as the test of all
  // stages does with the name.
  return added;
}

TEST(PlayerSearchReporting, WithoutCriteriaListsEveryPlayerInStaffOrderWithOnlyTheFirstStage) {
  TSearchWorld world;
  world.AddPlayer();
  // Takes ID 1, which leaves a gap in the expected result and shows that IDs count staff records
  // and not players.
  world.AddNonPlayer();
  world.AddPlayer();
  world.AddPlayer();

  EXPECT_THAT(world.Search(TSearchCriteria{}), ElementsAre(0, 2, 3));
  // One report per staff record, persons without playing data included.
  EXPECT_THAT(world.Notifications, ElementsAre(Status("Checking Players"), Progress(25),
                                               Progress(50), Progress(75), Progress(100)));
}

TEST(PlayerSearchReporting, AFilteringStageReportsEveryCandidateAndKeepsTheSurvivorsInOrder) {
  TSearchWorld world;
  // 15 passes and 14 does not, so IDs 0, 2, 4 and 5 remain. The first and last candidates differ
  // in outcome, which shows that reporting does not depend on being kept.
  for (std::int8_t rating : {15, 3, 20, 14, 16, 15, 1})
    world.AddPlayer({.Goalkeeper = rating});
  TSearchCriteria criteria;
  criteria.Goalkeeper = true;

  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 2, 4, 5));
  // Seven candidates: trunc(k / 7 * 100) for k = 1..7, whether kept or not.
  const std::vector<TNotification> goalkeeperStage(world.Notifications.begin() + 8,
                                                   world.Notifications.end());
  // The eight notifications skipped above are the first stage's status and its seven reports, one
  // per staff record. Fractions are cut off and not rounded: 2 of 7 is 28.57 and gives 28, 6 of 7
  // is 85.71 and gives 85.
  EXPECT_THAT(goalkeeperStage,
              ElementsAre(Status("Checking Goalkeeper"), Progress(14), Progress(28), Progress(42),
                          Progress(57), Progress(71), Progress(85), Progress(100)));
}

TEST(PlayerSearchReporting, EveryStageRunsInOrderAndEndsItsProgressAt100) {
  TSearchWorld world;
  const TNationRecord &nation = world.AddNation(2);
  const TDivisionRecord &division = world.AddDivision();
  const TClubRecord &club = world.AddClub(&nation, &division, 5000);
  // These become IDs 0 to 2, the only ones that survive all stages.
  for (int i = 0; i < 3; ++i)
    AddLenientPlayer(world, nation, club);
  // The non-player is ID 3 and counts only in the first stage, whose progress therefore runs over
  // five records.
  world.AddNonPlayer();
  // A player the name stage removes, so later stages see fewer candidates.
  TStaffRecord &other = AddLenientPlayer(world, nation, club);
  // Only the name is changed, after the player was built to pass everything, so no other stage can
  // be the one that removes him.
  other.CommonName = world.CommonName("Bo");

  EXPECT_THAT(world.Search(EveryStageActive(nation, division)), ElementsAre(0, 1, 2));
  // Compares the whole list, so a stage that is missing, repeated or out of order fails the test,
  // and a new stage needs an entry in AllStages at its place.
  EXPECT_EQ(world.StatusTexts(), AllStages);

  // Per stage: one report per candidate at the stage's start, rising, last 100.
  std::map<std::string, std::vector<int>> reports;
  // Progress notifications do not say which stage they belong to, so the latest status text is
  // remembered and used as their key.
  std::string stage;
  for (const TNotification &n : world.Notifications) {
    // A negative position marks a status notification; progress reports carry a percentage.
    if (n.Position < 0)
      stage = n.Status;
    else
      reports[stage].push_back(n.Position);
  }
  // Five staff records give steps of 20. The next stage starts with the four players, giving steps
  // of 25.
  EXPECT_EQ(reports["Checking Players"], (std::vector<int>{20, 40, 60, 80, 100}));
  EXPECT_EQ(reports["Checking Names"], (std::vector<int>{25, 50, 75, 100}));
  // Starts at 2 because the first two stages see more candidates. The three survivors give 33, 66
  // and 100 in each later stage. A stage that sent no progress yields an empty vector from the
  // map, so it fails the comparison with its name in the message.
  for (std::size_t i = 2; i < AllStages.size(); ++i)
    EXPECT_EQ(reports[AllStages[i]], (std::vector<int>{33, 66, 100})) << AllStages[i];
}

TEST(PlayerSearchReporting, AnEmptiedListStillAnnouncesLaterStagesWithoutProgress) {
  TSearchWorld world;
  TStaffRecord person;
  person.CommonName = world.CommonName("Smith");
  world.AddPlayer({}, person);
  world.AddPlayer({}, person);
  TSearchCriteria criteria;
  // Neither player is called Jones, so the name stage removes both and the two later stages start
  // with nothing.
  criteria.Name = "Jones";
  criteria.Goalkeeper = true;
  criteria.Attribute(TAttribute::WorkRate).Max = 10;

  EXPECT_THAT(world.Search(criteria), IsEmpty());
  // The name stage still reports both candidates, though it keeps neither. After that each active
  // stage sends its status alone: progress is sent per candidate, and there are none.
  EXPECT_THAT(world.Notifications,
              ElementsAre(Status("Checking Players"), Progress(50), Progress(100),
                          Status("Checking Names"), Progress(50), Progress(100),
                          Status("Checking Goalkeeper"), Status("Checking WorkRate")));
}

TEST(PlayerSearchReporting, AnEmptySavedGameSendsOnlyTheFirstStatus) {
  TSearchWorld world;
  TSearchCriteria criteria;
  criteria.Defender = true;

  EXPECT_THAT(world.Search(criteria), IsEmpty());
  // With no staff records neither stage has anything to count, so both announce themselves and no
  // progress follows, not even a final 100.
  EXPECT_THAT(world.Notifications,
              ElementsAre(Status("Checking Players"), Status("Checking Defender")));
}

TEST(PlayerSearchReporting, RunsWithoutNotificationsAttached) {
  TSearchWorld world;
  world.AddPlayer({.Attacker = 15});
  world.AddPlayer({.Attacker = 10});
  TSearchCriteria criteria;
  criteria.Attacker = true;

  // Built directly on the world's database and list instead of through world.Search, so nothing is
  // attached to receive notifications. The filter must still work: 15 passes and 10 does not.
  TPlayerSearch search(world.Db, world.List);
  search.Execute(criteria);
  EXPECT_THAT(world.Ids(), ElementsAre(0));
}

TEST(PlayerSearchReporting, AppendsToTheListAndFiltersWhatWasAlreadyThere) {
  TSearchWorld world;
  // Added first, so the coach is ID 0 and the two players are IDs 1 and 2.
  const TStaffRecord &coach = world.AddNonPlayer();
  world.AddPlayer({.Goalkeeper = 15});
  world.AddPlayer({.Goalkeeper = 2});
  // A person without playing data left in the list fails a position criterion
  // instead of being read through a null link.
  world.List.Add(&coach);
  TSearchCriteria criteria;
  // The coach was put in the list by hand and stays at the front, with both players appended after
  // him. Without criteria no later stage runs that could remove him, although the first stage
  // would not have added him itself.
  EXPECT_THAT(world.SearchKeepingList(criteria), ElementsAre(0, 1, 2));

  // The list still holds the result of the first search. Without clearing it, the next search
  // would append the players behind those older entries.
  world.List.Clear();
  world.List.Add(&coach);
  criteria.Goalkeeper = true;
  // The position stage filters the whole list and not just the new entries: the coach is dropped
  // along with the player rated 2, and only the one rated 15 remains.
  EXPECT_THAT(world.SearchKeepingList(criteria), ElementsAre(1));
}

} // namespace
} // namespace talvoran::test
