// --trace: the load's and the search's notifications on stderr, exactly the
// ones the core sends, one per line, and nothing else.
#include <gtest/gtest.h>

#include <sstream>

#include "cli_test_support.h"
#include "data/database.h"
#include "results/list_contents.h"
#include "search/player_search.h"

namespace talvoran::clitest {
namespace {

// Replays a load, and if wanted a search, in the test itself, writes each notification down as a
// line of text, and compares that text with the stderr of the CLI run on the same save. Expected
// does the recording and RunCli gives the other side; both read the file that SetUp writes before
// each test. The texts are compared whole, so a missing, extra or reordered line fails.
class Trace : public ::testing::Test {
protected:
  void SetUp() override { Save = WriteWorld(Dir, "hand.sav", HandWorld()); }

  // What the core reports for a load and, when criteria are given, a search.
  std::string Expected(const TSearchCriteria *criteria) {
    std::ostringstream lines;
    // Both callbacks write to one stream, so the way status and progress lines interleave is part
    // of the expected text.
    const TStatusEvent status = [&](std::string_view text) { lines << "status: " << text << '\n'; };
    const TProgressEvent progress = [&](int position) {
      lines << "progress: " << position << '\n';
    };
    TXelDatabase database;
    EXPECT_TRUE(database.Load(Save, {status, progress}));
    if (criteria != nullptr) {
      const TRatingStore ratings(database);
      TListContents contents(ratings);
      TPlayerSearch search(database, contents);
      search.OnStatus = status;
      search.OnProgress = progress;
      search.Execute(*criteria);
    }
    return lines.str();
  }

  TTempDir Dir;
  std::string Save;
};

TEST_F(Trace, LoadNotificationsForEveryCommand) {
  const std::string load = Expected(nullptr);
  // Without this check an empty expected text would match a command that traces nothing.
  ASSERT_TRUE(load.starts_with("status: Loading Blocks\n"));
  EXPECT_EQ(RunCli({"info", Save, "--trace"}).Err, load);
  EXPECT_EQ(RunCli({"player", Save, "--staff-index", "1", "--trace"}).Err, load);
  EXPECT_EQ(RunCli({"team", Save, "--trace", "--club-index", "0"}).Err, load);
}

TEST_F(Trace, SearchFollowsTheLoad) {
  TSearchCriteria criteria;
  // These criteria must say the same as the flags given to RunCli below, or the two searches would
  // report different steps.
  criteria.Goalkeeper = true;
  criteria.AbilityMax = 150;
  const std::string expected = Expected(&criteria);
  // Shows that the expected text reaches into the search, so equality cannot come from the load
  // lines alone.
  ASSERT_NE(expected.find("status: Checking Goalkeeper\n"), std::string::npos);
  ASSERT_NE(expected.find("status: Checking Ability\n"), std::string::npos);
  const TProcessResult result =
      RunCli({"search", Save, "--trace", "--goalkeeper", "--max-ability", "150"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Err, expected);
}

TEST_F(Trace, NothingOnStderrWithoutIt) {
  EXPECT_EQ(RunCli({"search", Save, "--goalkeeper"}).Err, "");
  EXPECT_EQ(RunCli({"info", Save}).Err, "");
}

} // namespace
} // namespace talvoran::clitest
