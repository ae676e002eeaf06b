// talvoran-cli progress: the JSON of a small pair of saves worked out by
// hand (who is matched, what each row holds, the counts), a save against
// itself, the criteria, filter and order, the table and csv forms, --out,
// and the usage errors and failures with their exit statuses.
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "data/database.h"
#include "original_scout_rating.h"

namespace talvoran::clitest {
namespace {

using sample::MakeDate;

// The hand-made world a year on: Ole (CA 80 -> 95, value and wage up) and
// Lars (CA 140 -> 150, Acceleration 3 -> 5) developed, Jörg moved from
// Varnholm to Kølby unchanged, Rover retired (no playing data), Free Kick
// stayed as he was and a youngster with a new ID joined.
sample::TWorld LaterHandWorld() {
  sample::TWorld w = HandWorld();
  w.CurrentDate = MakeDate(249, 2005); // 7.9.2005
  w.Players[1].CurrentAbility = 95;
  w.Staffs[1].Value = 60000;
  w.Staffs[1].Wage = 500;
  w.Players[3].CurrentAbility = 150;
  w.Players[3].Acceleration = 5;
  w.Staffs[0].Club = 1;
  w.Clubs[0].Squad[7] = -1;
  w.AddToSquad(1, 0);
  w.Staffs[5].Player = -1;
  w.AddStaff({.ID = 1007,
              .FirstName = w.AddFirstName("Young"),
              .SecondName = w.AddSecondName("Intake"),
              .DateOfBirth = MakeDate(100, 1989),
              .Nation = 0,
              .Player = w.AddPlayer({.CurrentAbility = 70, .PotentialAbility = 150})});
  return w;
}

class ProgressCommand : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Dir = std::make_unique<TTempDir>();
    Old = WriteWorld(*Dir, "old.sav", HandWorld());
    New = WriteWorld(*Dir, "new.sav", LaterHandWorld());
  }
  static void TearDownTestSuite() { Dir.reset(); }

  static nlohmann::ordered_json Json(std::vector<std::string> args) {
    args.insert(args.begin(), "progress");
    args.insert(args.end(), {"--format", "json"});
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return ParseJson(result.Out);
  }
  static std::vector<std::string> Names(const nlohmann::ordered_json &document) {
    std::vector<std::string> names;
    for (const auto &row : document["rows"])
      names.push_back(row["name"]);
    return names;
  }

  static inline std::unique_ptr<TTempDir> Dir;
  static inline std::string Old;
  static inline std::string New;
};

// The original scout rating (the built-in profile's oracle) of the person at
// index of the save.
double RatingOf(const std::string &path, std::int32_t index) {
  TXelDatabase database;
  EXPECT_TRUE(database.Load(path)) << database.ErrorReason();
  return original::GetScoutRating(database.Staffs().Items(index));
}

TEST_F(ProgressCommand, JsonOfASmallPair) {
  auto document = Json({Old, New});
  // Unrounded ratings, the built-in ones.
  const std::vector<std::pair<std::int32_t, std::int32_t>> indexes = {
      {1, 1}, {4, 4}, {0, 0}, {3, 3}};
  ASSERT_EQ(document["rows"].size(), indexes.size());
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    auto &rating = document["rows"][i]["scout_rating"];
    EXPECT_EQ(rating[0].get<double>(), RatingOf(Old, indexes[i].first)) << i;
    EXPECT_EQ(rating[1].get<double>(), RatingOf(New, indexes[i].second)) << i;
    rating = nullptr;
  }
  // The attributes follow the loader's conversion of the ability; Ole's all
  // rose with it, and Lars's stored Acceleration is among his.
  for (const auto &[field, values] : document["rows"][0]["attributes"].items())
    EXPECT_GT(values[1].get<int>(), values[0].get<int>()) << field;
  EXPECT_FALSE(document["rows"][0]["attributes"].empty());
  EXPECT_EQ(document["rows"][1]["attributes"]["Acceleration"], nlohmann::json::parse("[3, 5]"));
  document["rows"][0]["attributes"] = nullptr;
  document["rows"][1]["attributes"] = nullptr;

  // Ability gain, largest first; Jörg and Kick (no gain) in the new save's order.
  const auto expected = ParseJson(R"({
    "old": {"date": "7.9.2004", "players": 5}, "new": {"date": "7.9.2005", "players": 5},
    "matched": 4, "only_old": 1, "only_new": 1,
    "rows": [
      {"id": 1002, "old_staff_index": 1, "new_staff_index": 1, "name": "Oley", "age": 20,
       "club": "Varnholm", "old_club": "Varnholm", "ability": [80, 95], "potential": [190, 190],
       "value": [20000, 60000], "wage": [0, 500], "scout_rating": null, "attributes": null},
      {"id": 1005, "old_staff_index": 4, "new_staff_index": 4, "name": ")" +
                                  Lars + R"(", "age": 15,
       "club": "K\u00f8lby", "old_club": "K\u00f8lby", "ability": [140, 150],
       "potential": [160, 160], "value": [900000, 900000], "wage": [0, 0],
       "scout_rating": null, "attributes": null},
      {"id": 1001, "old_staff_index": 0, "new_staff_index": 0, "name": ")" +
                                  Jorg + R"(", "age": 25,
       "club": "K\u00f8lby", "old_club": "Varnholm", "ability": [120, 120],
       "potential": [150, 150], "value": [1500000, 1500000], "wage": [0, 0],
       "scout_rating": null, "attributes": {}},
      {"id": 1004, "old_staff_index": 3, "new_staff_index": 3, "name": "Kick, Free", "age": 34,
       "club": "", "old_club": "", "ability": [60, 60], "potential": [70, 70],
       "value": [5000, 5000], "wage": [0, 0], "scout_rating": null, "attributes": {}}]})");
  EXPECT_EQ(document, expected) << document.dump(2);
}

// The counts on the first line, then one row a line.
TEST_F(ProgressCommand, JsonWritesEachRowOnALineOfItsOwn) {
  const TProcessResult result = RunCli({"progress", Old, New, "--format", "json"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = result.Out.find('\n', at)) != std::string::npos;
       at = end + 1)
    lines.push_back(result.Out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 6u) << result.Out;
  EXPECT_EQ(lines[0], R"({"old":{"date":"7.9.2004","players":5},"new":{"date":"7.9.2005",)"
                      R"("players":5},"matched":4,"only_old":1,"only_new":1,"rows":[)");
  const std::int32_t ids[] = {1002, 1005, 1001, 1004};
  for (std::size_t i = 0; i < 4; ++i) {
    std::string row = lines[i + 1];
    if (i < 3) {
      ASSERT_TRUE(row.ends_with(',')) << row;
      row.pop_back();
    }
    EXPECT_EQ(ParseJson(row)["id"], ids[i]) << row;
  }
  EXPECT_EQ(lines[5], "]}");
}

TEST_F(ProgressCommand, ASaveAgainstItselfChangesNothing) {
  const auto document = Json({New, New});
  EXPECT_EQ(document["matched"], 5);
  EXPECT_EQ(document["only_old"], 0);
  EXPECT_EQ(document["only_new"], 0);
  ASSERT_EQ(document["rows"].size(), 5u);
  for (const auto &row : document["rows"]) {
    EXPECT_EQ(row["old_staff_index"], row["new_staff_index"]);
    EXPECT_EQ(row["club"], row["old_club"]);
    for (const char *key : {"ability", "potential", "value", "wage", "scout_rating"})
      EXPECT_EQ(row[key][0], row[key][1]) << key;
    EXPECT_TRUE(row["attributes"].empty());
  }
}

// The built-in profile as a file rates as the built-in ratings do; a profile
// rating ability alone rates both saves with it.
TEST_F(ProgressCommand, ProfileRatesBothSaves) {
  const std::string builtIn = (Dir->Path() / "default.json").string();
  ASSERT_EQ(RunCli({"profile", "--out", builtIn}).Status, 0);
  EXPECT_EQ(Json({Old, New, "--profile", builtIn}), Json({Old, New}));

  const std::string ability = (Dir->Path() / "ability.json").string();
  std::ofstream(ability) << R"({ "name": "Ability", "classes": [ { "name": "Ability",
    "code": "CA", "plays": { "positions": ["Goalkeeper", "Sweeper", "Defender",
    "DefensiveMidfielder", "Midfielder", "AttackingMidfielder", "Attacker", "WingBack",
    "FreeRole"], "threshold": 1 }, "weights": { "CurrentAbility": 1 } } ] })";
  const auto document = Json({Old, New, "--profile", ability, "--sort", "rating-gain"});
  // Half the ability of each: Oley 80 -> 95, Lars 140 -> 150, Jörg and Kick
  // unchanged.
  EXPECT_EQ(Names(document), (std::vector<std::string>{"Oley", Lars, Jorg, "Kick, Free"}));
  const std::vector<std::pair<double, double>> ratings = {{40, 47.5}, {70, 75}, {60, 60}, {30, 30}};
  ASSERT_EQ(document["rows"].size(), ratings.size());
  for (std::size_t i = 0; i < ratings.size(); ++i) {
    EXPECT_EQ(document["rows"][i]["scout_rating"][0].get<double>(), ratings[i].first) << i;
    EXPECT_EQ(document["rows"][i]["scout_rating"][1].get<double>(), ratings[i].second) << i;
  }
}

TEST_F(ProgressCommand, CriteriaFilterAndOrder) {
  // Search criteria apply to the new save: Jörg is at Kølby only there.
  EXPECT_EQ(Names(Json({Old, New, "--name", "J\u00f6rg"})), std::vector<std::string>{Jorg});
  EXPECT_EQ(Names(Json({Old, New, "--max-age", "20"})), (std::vector<std::string>{"Oley", Lars}));
  EXPECT_EQ(Names(Json({Old, New, "--min-ability-gain", "11"})), std::vector<std::string>{"Oley"});
  EXPECT_EQ(Names(Json({Old, New, "--min-ability-gain", "-3"})).size(), 4u);
  EXPECT_EQ(Names(Json({Old, New, "--sort", "ability-gain:asc"})),
            (std::vector<std::string>{Jorg, "Kick, Free", Lars, "Oley"}));
  EXPECT_EQ(Names(Json({Old, New, "--sort", "name"})),
            (std::vector<std::string>{"Kick, Free", "Oley", Jorg, Lars}));
  EXPECT_EQ(Names(Json({Old, New, "--sort", "age"})),
            (std::vector<std::string>{Lars, "Oley", Jorg, "Kick, Free"}));
  EXPECT_EQ(Names(Json({Old, New, "--sort", "value-gain"})).front(), "Oley");
}

TEST_F(ProgressCommand, TableAndCsvShowTheGainsSigned) {
  const TProcessResult table = RunCli({"progress", Old, New, "--max-age", "20"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  EXPECT_EQ(table.Out.substr(0, table.Out.find('\n')),
            "7.9.2004 to 7.9.2005: 4 players in both saves, 1 only in the older, 1 only in the "
            "newer; 2 listed");
  EXPECT_NE(table.Out.find("Oley  "), std::string::npos) << table.Out;
  EXPECT_NE(table.Out.find("+15"), std::string::npos) << table.Out;
  EXPECT_NE(table.Out.find("60000     +40000"), std::string::npos) << table.Out;

  TTempDir dir;
  const auto csv = dir / "progress.csv";
  const TProcessResult written =
      RunCli({"progress", Old, New, "--max-age", "20", "--format", "csv", "--out", csv.string()});
  ASSERT_EQ(written.Status, 0) << written.Err;
  EXPECT_TRUE(written.Out.empty());
  const std::string bytes = ReadBytes(csv);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            "ID;Name;Age;Club;Old Club;Ability;Ability +/-;Pot Ability;Pot Ability +/-;Value;"
            "Value +/-;Scout Rating;Scout Rating +/-;Changed Attributes");
  EXPECT_NE(bytes.find("\r\n1005;" + Lars + ";15;K\u00f8lby;K\u00f8lby;150;+10;160;0;"),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("Acceleration 3\u21925"), std::string::npos) << bytes;
}

// Columns as wide as their widest text in characters, numbers to the right:
// "Ølsen, Lars" and "Kølby" take 11 and 5 places, not their UTF-8 bytes.
TEST_F(ProgressCommand, TableAlignsEveryColumn) {
  const TProcessResult table = RunCli({"progress", Old, New, "--max-age", "15"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = table.Out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(table.Out.substr(at, end - at));
  ASSERT_EQ(lines.size(), 5u) << table.Out;
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string("Name       ") + "  Age" + "  Club " + "  Old Club" +
                          "  Ability" + "  Ability +/-" + "  Pot Ability" + "  Pot Ability +/-" +
                          "   Value" + "  Value +/-" + "  Scout Rating" + "  Scout Rating +/-");
  EXPECT_EQ(lines[3], std::string(11, '-') + "  ---" + "  -----" + "  --------" + "  -------" +
                          "  -----------" + "  -----------" + "  ---------------" + "  ------" +
                          "  ---------" + "  ------------" + "  ----------------");
  // Ability 7 wide, its gain 11, Pot Ability 11, its gain 15, Value 6, its
  // gain 9, each after two spaces.
  const std::string numbers = "    150" + std::string(10, ' ') + "+10" + std::string(10, ' ') +
                              "160" + std::string(16, ' ') + "0  900000" + std::string(10, ' ') +
                              "0";
  EXPECT_TRUE(lines[4].starts_with(Lars + "   15  K\u00F8lby  K\u00F8lby     " + numbers))
      << lines[4];
  EXPECT_TRUE(std::regex_match(lines[4].substr(lines[4].find(numbers) + numbers.size()),
                               std::regex(R"( {2,9}\d+\.\d\d {2,13}[+-]?\d+\.\d\d)")))
      << lines[4];
}

TEST_F(ProgressCommand, UsageErrorsAndFailures) {
  struct TCase {
    std::vector<std::string> Args;
    int Status;
    std::string Message;
  };
  const std::string missing = (Dir->Path() / "missing.sav").string();
  const std::vector<TCase> cases = {
      {{Old}, 2, "progress needs two saved games: OLD NEW"},
      {{Old, New, New}, 2, "unexpected argument"},
      {{Old, New, "--sort", "gain"}, 2, "--sort: 'gain' is not one of"},
      {{Old, New, "--sort", "age:up"}, 2, "--sort: 'age:up'"},
      {{Old, New, "--format", "txt"}, 2, "--format: 'txt' is not one of table|csv|json"},
      {{Old, New, "--min-ability-gain", "ten"}, 2, "--min-ability-gain"},
      {{Old, New, "--nation", "Nowhere"}, 2, "unknown nation 'Nowhere'"},
      {{Old, New, "--columns", "Name"}, 2, "--columns"},
      {{missing, New}, 1, "cannot load " + missing},
      {{Old, missing}, 1, "cannot load " + missing},
  };
  for (const TCase &c : cases) {
    std::vector<std::string> args = {"progress"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, c.Status) << c.Message;
    EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
    EXPECT_TRUE(result.Out.empty()) << c.Message;
  }
}

// The two saves load at the same time; when both fail, the older's error is
// the one reported, as when they loaded one after the other (as --trace
// still loads them).
TEST_F(ProgressCommand, BothSavesFailingReportTheOlders) {
  // One cut short inside its directory of blocks, one no saved game at all.
  const std::string cut = (Dir->Path() / "cut.sav").string();
  std::ofstream(cut, std::ios::binary) << ReadBytes(Old).substr(0, 12 + 268 + 10);
  const std::string notes = (Dir->Path() / "notes.sav").string();
  std::ofstream(notes) << "Shopping list: boots, shin pads\n";
  const auto reasonOf = [](const std::string &path) {
    TXelDatabase database;
    EXPECT_FALSE(database.Load(path)) << path;
    return database.ErrorReason();
  };
  ASSERT_NE(reasonOf(cut), reasonOf(notes));

  for (const auto &[older, newer] : {std::pair{cut, notes}, std::pair{notes, cut}})
    for (const bool trace : {false, true}) {
      std::vector<std::string> args = {"progress", older, newer};
      if (trace)
        args.push_back("--trace");
      const TProcessResult result = RunCli(args);
      EXPECT_EQ(result.Status, 1) << older;
      EXPECT_NE(result.Err.find("cannot load " + older + ": " + reasonOf(older)), std::string::npos)
          << result.Err;
      EXPECT_EQ(result.Err.find(newer), std::string::npos) << result.Err;
      EXPECT_TRUE(result.Out.empty()) << older;
    }
}

TEST_F(ProgressCommand, OutputThatCannotBeWritten) {
  const TProcessResult toMissingFolder =
      RunCli({"progress", Old, New, "--out", (Dir->Path() / "no/such/list").string()});
  EXPECT_EQ(toMissingFolder.Status, 1);
  EXPECT_NE(toMissingFolder.Err.find("Cannot create file"), std::string::npos)
      << toMissingFolder.Err;
  EXPECT_FALSE(std::filesystem::exists(Dir->Path() / "no"));
  const TProcessResult full = RunCli({"progress", Old, New, "--format", "json"}, {}, "/dev/full");
  EXPECT_EQ(full.Status, 1);
  EXPECT_NE(full.Err.find("cannot write to standard output"), std::string::npos) << full.Err;
}

} // namespace
} // namespace talvoran::clitest
