// Presets: every flag of the table survives criteria -> file -> criteria,
// only what differs from the defaults is written, each kind of bad file is
// refused with its one line, and a name the saved game lacks changes nothing.
#include "search/criteria_preset.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "criteria_flag_cases.h"
#include "search_world.h"

namespace talvoran::test {
namespace {

class CriteriaPresetTest : public testing::Test {
protected:
  CriteriaPresetTest() {
    // Accented and plain names: the file holds UTF-8, the game windows-1252.
    Saania.ShortName.Assign("Saania");
    // The literal is split because the letter a is a hex digit and would otherwise be read as part
    // of the escape. In the preset file the byte ED must become the UTF-8 pair C3 AD, which
    // ManyValuesAndATitleRoundTripTogether looks for.
    Estria.ShortName.Assign("Estr\xED"
                            "a");
    Premier.Name.Assign("Premier Divis\xE3o");
  }

  // Criteria with flag set to a value other than its default, records from
  // the world.
  TSearchCriteria WithFlagSet(const TCriteriaFlag &flag) const {
    // The call is qualified because the plain name would find this member function, which takes
    // one argument, and hide the shared helper.
    return testing_search::WithFlagSet(flag, Estria, Premier, "Jos\xE9");
  }

  // The preset's criteria; those of no value when it is refused.
  TSearchCriteria Applied(const std::string &json) const {
    // The checks here are non-fatal because a fatal googletest assertion needs a function
    // returning void. The early return is therefore needed: a refused preset has no value to
    // apply.
    const TUserFileResult<TCriteriaPreset> preset = ParsePreset(json, "p.json");
    EXPECT_TRUE(preset.Ok()) << preset.Error().Text();
    if (!preset.Ok())
      return {};
    // Applied on top of default criteria, so the result equals the criteria written only if the
    // file held everything that differs from the defaults.
    const TUserFileResult<TSearchCriteria> criteria = ApplyPreset(preset.Value(), World.Db, {});
    EXPECT_TRUE(criteria.Ok()) << criteria.Error().Text();
    return criteria.Ok() ? criteria.Value() : TSearchCriteria{};
  }

  // Must stay declared before the references below: members are initialized in declaration order
  // and the references are bound to records that World creates. They also need World to keep
  // earlier records in place when another is added.
  TSearchWorld World;
  TNationRecord &Saania = World.AddNation();
  TNationRecord &Estria = World.AddNation();
  TDivisionRecord &Premier = World.AddDivision();
};

TEST_F(CriteriaPresetTest, EveryFlagRoundTripsAloneAsItsOnlyKey) {
  for (const TCriteriaFlag &flag : CriteriaFlags()) {
    const TSearchCriteria criteria = WithFlagSet(flag);
    const std::string json = PresetJson(criteria);
    const nlohmann::json document = nlohmann::json::parse(json);
    ASSERT_EQ(document.size(), 1u) << json;
    EXPECT_TRUE(document.contains(flag.Name)) << json;
    EXPECT_TRUE(Applied(json) == criteria) << flag.Name << ": " << json;
  }
}

TEST_F(CriteriaPresetTest, ManyValuesAndATitleRoundTripTogether) {
  TSearchCriteria criteria;
  criteria.Midfielder = true;
  criteria.LeftSide = true;
  criteria.AbilityMin = 150;
  criteria.MaxAge = 23;
  criteria.MinAge = 16;
  criteria.Nation = &Saania;
  criteria.Based = &Estria;
  criteria.Contract = ciExpiring;
  criteria.SquadStatus = 0;
  criteria.Attribute(TAttribute::Vision).Min = 15;
  criteria.Name = "M\xFCller";
  const std::string json = PresetJson(criteria, "Young mids");
  const TUserFileResult<TCriteriaPreset> preset = ParsePreset(json, "p.json");
  ASSERT_TRUE(preset.Ok()) << preset.Error().Text();
  EXPECT_EQ(preset.Value().Title, "Young mids");
  EXPECT_TRUE(Applied(json) == criteria) << json;
  // Texts are UTF-8 in the file.
  EXPECT_NE(json.find("\"Estr\xC3\xAD"
                      "a\""),
            std::string::npos)
      << json;
  EXPECT_EQ(PresetJson(TSearchCriteria{}), "{}\n");
}

TEST_F(CriteriaPresetTest, TheIssuesExampleReadsAsItsFlagsWould) {
  const TSearchCriteria criteria =
      Applied(R"({"midfielder": true, "min-ability": 150, "max-age": 23, "nation": "Saania",
                  "contract": "expiring", "squad-status": 5, "defender": false})");
  // Defender is not set here: the preset's false equals the default, so writing it out changes
  // nothing.
  TSearchCriteria expected;
  expected.Midfielder = true;
  expected.AbilityMin = 150;
  expected.MaxAge = 23;
  expected.Nation = &Saania;
  expected.Contract = ciExpiring;
  expected.SquadStatus = 5;
  EXPECT_TRUE(criteria == expected);
}

TEST_F(CriteriaPresetTest, BadFilesAreRefusedWithOneLineNamingFileKeyAndFault) {
  // Lines and columns count from 1: the first text is 13 characters long, so its end is reported
  // as column 14. The wage cases are 2^32 and 2^64 - 1, which would turn into 0 and -1 if cut to
  // 32 bits before the range check. In the last case the line break inside the key is shown as an
  // escape, which keeps the message to one line.
  const struct {
    std::string Json;
    std::string Message;
  } cases[] = {
      {"{\"min-age\": 3", "p.json: line 1, column 14: the file ends before the JSON text does"},
      {"", "p.json: line 1, column 1: the file ends before the JSON text does"},
      {"{\n  \"min-age\" 3\n}", "p.json: line 2, column 13: a colon was expected"},
      {"[1, 2]", "p.json: expected one JSON object of search flags"},
      {R"({"min-agee": 3})", R"(p.json: "min-agee": unknown key (not a search flag))"},
      {R"({"--min-age": 3})", R"(p.json: "--min-age": unknown key (not a search flag))"},
      {R"({"goalkeeper": 1})", R"(p.json: "goalkeeper": expected true or false)"},
      {R"({"min-age": "3"})", R"(p.json: "min-age": expected a whole number)"},
      {R"({"min-age": 3.5})", R"(p.json: "min-age": expected a whole number)"},
      {R"({"min-ability": 201})", R"(p.json: "min-ability": 201 is not within 0..200)"},
      {R"({"min-long-shots": -1})", R"(p.json: "min-long-shots": -1 is not within 0..20)"},
      {R"({"max-wage": 4294967296})",
       R"(p.json: "max-wage": 4294967296 is not within -2147483648..2147483647)"},
      {R"({"max-wage": 18446744073709551615})",
       R"(p.json: "max-wage": 18446744073709551615 is not within -2147483648..2147483647)"},
      {R"({"contract": "soon"})",
       R"(p.json: "contract": "soon" is not one of free-transfer|expired|expiring|unprotected)"},
      {R"({"contract": 2})",
       R"(p.json: "contract": expected one of free-transfer|expired|expiring|unprotected)"},
      {R"({"nation": null})", R"(p.json: "nation": expected a text)"},
      {R"({"title": 7})", R"(p.json: "title": expected a text)"},
      {"{\"a\\nb\": 1}", R"(p.json: "a\nb": unknown key (not a search flag))"},
  };
  for (const auto &c : cases) {
    const TUserFileResult<TCriteriaPreset> preset = ParsePreset(c.Json, "p.json");
    ASSERT_FALSE(preset.Ok()) << c.Json << " was accepted";
    EXPECT_EQ(preset.Error().Text(), c.Message) << c.Json;
  }
}

TEST_F(CriteriaPresetTest, AnUnknownNationOrDivisionIsNamedAndNothingIsApplied) {
  // The first case has two valid keys before the bad one, so it also shows that a good start does
  // not let the preset through. Premier is just the first word of the stored division name and
  // must not match.
  const struct {
    std::string Json;
    std::string Message;
  } cases[] = {
      {R"({"min-ability": 150, "nation": "Saania", "based": "Atlantis"})",
       R"(p.json: "based": this saved game has no nation 'Atlantis')"},
      {R"({"division": "Premier"})",
       R"(p.json: "division": this saved game has no division 'Premier')"},
      // Names match whole and exactly, letter case included.
      {R"({"nation": "saania"})", R"(p.json: "nation": this saved game has no nation 'saania')"},
  };
  for (const auto &c : cases) {
    TSearchCriteria criteria;
    criteria.Goalkeeper = true;
    const TUserFileResult<TCriteriaPreset> preset = ParsePreset(c.Json, "p.json");
    // Parsing succeeds because it has no saved game to look names up in; they are resolved in
    // ApplyPreset.
    ASSERT_TRUE(preset.Ok()) << preset.Error().Text();
    const TUserFileResult<TSearchCriteria> applied =
        ApplyPreset(preset.Value(), World.Db, criteria);
    ASSERT_FALSE(applied.Ok()) << c.Json << " was applied";
    EXPECT_EQ(applied.Error().Text(), c.Message);
  }
}

TEST_F(CriteriaPresetTest, ReadPresetRefusesMissingAndOversizedFiles) {
  const std::filesystem::path dir = testing::TempDir();
  const std::filesystem::path missing = dir / "no-such-preset.json";
  std::filesystem::remove(missing);
  // Compares the beginning alone, so the wording of the reason that follows is left open.
  EXPECT_TRUE(
      ReadPreset(missing).Error().Text().starts_with(missing.string() + ": cannot be read: "));

  const std::filesystem::path big = dir / "big-preset.json";
  // The stream is a temporary, so the file is closed and complete at the end of this statement,
  // before ReadPreset opens it.
  std::ofstream(big) << std::string(MaxPresetFileBytes + 1, ' ');
  EXPECT_EQ(ReadPreset(big).Error().Text(),
            big.string() + ": larger than 256 KiB, not a search preset");
  // The largest file allowed is read.
  std::ofstream(big) << std::string(MaxPresetFileBytes - 2, ' ') << "{}";
  // Opening big again truncated it, and MaxPresetFileBytes - 2 spaces plus the two characters of
  // {} make exactly the limit. Leading spaces are valid JSON whitespace, so the preset is empty
  // but accepted.
  EXPECT_TRUE(ReadPreset(big).Ok()) << ReadPreset(big).Error().Text();

  const std::filesystem::path good = dir / "good-preset.json";
  std::ofstream(good) << R"({"title": "GK", "goalkeeper": true})";
  const TUserFileResult<TCriteriaPreset> preset = ReadPreset(good);
  ASSERT_TRUE(preset.Ok()) << preset.Error().Text();
  EXPECT_EQ(preset.Value().Title, "GK");
  // The title is held apart from the settings, so one setting remains of the two keys.
  ASSERT_EQ(preset.Value().Settings.size(), 1u);
  EXPECT_EQ(preset.Value().Settings[0].Flag->Name, "goalkeeper");
}

} // namespace
} // namespace talvoran::test
