// talvoran-cli team: the squad of one club, every filled slot in slot order,
// chosen by short name (the first club of that name) or by index.
#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

class TeamCommand : public ::testing::Test {
protected:
  void SetUp() override { Save = WriteWorld(Dir, "hand.sav", HandWorld()); }

  // Sorted by "Club", on which the whole squad is equal, so the rows stay
  // in list order.
  std::vector<std::string> Squad(std::vector<std::string> choice) {
    std::vector<std::string> args = {"team",     Save,   "--columns", "Name",
                                     "--format", "json", "--sort",    "Club"};
    args.insert(args.end(), choice.begin(), choice.end());
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return JsonValues(result.Out, "Name");
  }

  TTempDir Dir;
  std::string Save;
};

TEST_F(TeamCommand, ByShortNameTakesTheFirstClubAndListsSlotsInOrder) {
  // Slots 0, 3 and 7 of Varnholm Athletic; the second "Varnholm" is not used.
  EXPECT_EQ(Squad({"--club", "Varnholm"}),
            (std::vector<std::string>{"Oley", "Man, Coach", "\u00C5berg, J\u00F6rg"}));
}

TEST_F(TeamCommand, ByIndex) {
  EXPECT_EQ(Squad({"--club-index", "2"}), (std::vector<std::string>{"One, Rover"}));
  EXPECT_EQ(Squad({"--club-index", "0"}), Squad({"--club", "Varnholm"}));
}

TEST_F(TeamCommand, ShortNameArrivesInUtf8) {
  EXPECT_EQ(Squad({"--club", "K\u00F8lby"}), (std::vector<std::string>{Lars}));
}

TEST_F(TeamCommand, PersonWithoutPlayingDataIsListedWithEmptyPlayerCells) {
  const TProcessResult result = RunCli({"team", Save, "--club", "Varnholm", "--columns",
                                        "Name,Ability,Age", "--format", "json", "--sort", "Age"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(JsonValues(result.Out, "Name").front(), "Man, Coach");
  EXPECT_EQ(JsonValues(result.Out, "Ability"), (std::vector<std::string>{"", "120", "80"}));
  EXPECT_EQ(JsonValues(result.Out, "Age"), (std::vector<std::string>{"49", "24", "19"}));
}

TEST_F(TeamCommand, ScoutListHoldsTheSquadInSlotOrder) {
  const TProcessResult result =
      RunCli({"team", Save, "--club", "Varnholm", "--format", "pls", "--sort", "Age"});
  ASSERT_EQ(result.Status, 0);
  ASSERT_EQ(result.Out.size(), 557u + 3 * 45u);
  // The person's ID at offset 12 of each 45-byte record: Ole 1002, Coach
  // 1003, Jörg 1001.
  const auto idAt = [&](std::size_t record) {
    const auto *bytes =
        reinterpret_cast<const unsigned char *>(result.Out.data() + 371 + 45 * record + 12);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
  };
  EXPECT_EQ(idAt(0), 1002);
  EXPECT_EQ(idAt(1), 1003);
  EXPECT_EQ(idAt(2), 1001);
}

} // namespace
} // namespace talvoran::clitest
