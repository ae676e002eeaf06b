// talvoran-cli --version: the tool, the program and its version as users
// know it ("2.00"), the copyright and the licence, on stdout.
#include <regex>

#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

TEST(CliVersion, NamesToolVersionAndLicence) {
  const TProcessResult result = RunCli({"--version"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Err, "");
  EXPECT_TRUE(
      std::regex_match(result.Out, std::regex("talvoran-cli \\(Talvoran\\) [0-9]+\\.[0-9]{2}\n"
                                              "Copyright \\(c\\) [0-9]{4} .+\n"
                                              "Licence: MIT .+\n")))
      << result.Out;
  EXPECT_NE(RunCli({"--help"}).Out.find("--version"), std::string::npos);
}

} // namespace
} // namespace talvoran::clitest
