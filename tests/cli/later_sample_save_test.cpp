// make-sample-save --months-later: the file holds the world of the seed that
// many months on, as the generator's own evolution makes it; a number outside
// 1..60 is refused with the usage and no file.
#include <filesystem>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "sample/world_evolution.h"
#include "sample/world_generator.h"

namespace talvoran::clitest {
namespace {

TEST(LaterSampleSave, WritesTheWorldOfTheSeedThatManyMonthsOn) {
  TTempDir dir;
  const auto save = dir / "later.sav";
  const TProcessResult made = RunProcess({TALVORAN_MAKE_SAMPLE, save.string(), "--size", "small",
                                          "--seed", "5", "--months-later", "7"});
  ASSERT_EQ(made.Status, 0) << made.Err;
  const auto expected = sample::WriteSave(
      sample::EvolveWorld(sample::GenerateWorld(sample::TSampleSize::Small, 5), 7, 5));
  EXPECT_EQ(ReadBytes(save),
            std::string(reinterpret_cast<const char *>(expected.data()), expected.size()));
}

TEST(LaterSampleSave, RefusesMonthsOutsideOneToSixty) {
  TTempDir dir;
  const auto save = dir / "refused.sav";
  for (const char *months : {"0", "61", "-1", "12x", ""}) {
    const TProcessResult made = RunProcess(
        {TALVORAN_MAKE_SAMPLE, save.string(), "--size", "small", "--months-later", months});
    EXPECT_EQ(made.Status, 2) << months;
    EXPECT_NE(made.Err.find("--months-later needs a number from 1 to 60"), std::string::npos)
        << made.Err;
    EXPECT_FALSE(std::filesystem::exists(save)) << months;
  }
  const TProcessResult missing =
      RunProcess({TALVORAN_MAKE_SAMPLE, save.string(), "--months-later"});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_NE(missing.Err.find("--months-later needs a value"), std::string::npos) << missing.Err;
}

} // namespace
} // namespace talvoran::clitest
