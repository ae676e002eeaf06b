// Profile files: what is refused and with which line, what is accepted, and
// the layout a written file has.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/utf8_path.h"
#include "rating/profile_file.h"
#include "rating/profile_validation.h"
#include "temp_folder.h"

namespace talvoran {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A good file around one class, for cases that spoil one part of it.
std::string OneClass(const std::string &cls) {
  // Pastes the text in unchecked, so a caller can also pass nothing for an empty list, several
  // classes joined by commas, or a value that is no class at all.
  return R"({"name": "P", "classes": [)" + cls + "]}";
}
const std::string MidfieldLeft = R"({"positions": ["Midfielder"], "sides": ["LeftSide"]})";
const std::string Crossing15 = R"({"Crossing": 15})";
// Each argument replaces one part of a class that is otherwise good, so a case fails for the part
// it spoils. The text in "more" lands after the weights but still inside the class object, so it
// has to begin with its own comma.
std::string Wing(const std::string &plays = MidfieldLeft, const std::string &weights = Crossing15,
                 const std::string &more = "") {
  return R"({"name": "Wing", "code": "W", "plays": )" + plays + R"(, "weights": )" + weights +
         more + "}";
}
// Numbers the codes C0, C1 and so on, because equal codes would be a fault of their own and hide
// the one about the count. Up to 21 classes the longest code is C20, within the four characters
// allowed. The names are all the same, which is accepted.
std::string ManyClasses(int count) {
  std::string classes;
  for (int i = 0; i < count; ++i)
    classes += (i ? "," : "") + std::string(R"({"name": "C", "code": "C)") + std::to_string(i) +
               R"(", "plays": {"positions": ["Attacker"]}, "weights": {"Finishing": 1}})";
  return OneClass(classes);
}

// Gives an empty string when times is zero or negative, since the count is tested before each
// round.
std::string Repeated(const std::string &text, int times) {
  std::string repeated;
  while (times-- > 0)
    repeated += text;
  return repeated;
}

// Covers texts that are well-formed JSON but no usable profile. Each expected message holds the
// file name, the path of the faulty value and, where the class has a usable name, that name in
// brackets. List positions in the path count from 0, so the second position of the first class is
// /classes/0/plays/positions/1.
TEST(ProfileFile, RefusesABadFileWithOneLineNamingPlaceAndFault) {
  // A case should hold a single fault, or the message depends on which one is met first. Some
  // texts do hold two: with "name": 5 and an empty class list, the name is what gets reported. The
  // unknown key at the top is inserted at index 1, just behind the opening brace. In the nesting
  // case the outermost list has an empty path, so fifteen "/0" steps name the sixteenth list.
  const struct {
    const char *Label;
    std::string Text;
    std::string Error;
  } cases[] = {
      {"not an object", "[]",
       R"(p.json: not a rating profile: expected an object with "name" and "classes")"},
      {"unknown key at the top", OneClass(Wing()).insert(1, R"("author": "me", )"),
       "p.json: /author: unknown key"},
      {"no classes key", R"({"name": "P"})", R"(p.json: "classes" is missing)"},
      {"no classes", OneClass(""),
       "p.json: /classes: a profile has 1 to 20 classes, this one has 0"},
      {"more than 20 classes", ManyClasses(21),
       "p.json: /classes: a profile has 1 to 20 classes, this one has 21"},
      {"name of the wrong kind", R"({"name": 5, "classes": []})",
       "p.json: /name: must be a text in double quotes"},
      {"empty profile name", R"({"name": "", "classes": [)" + Wing() + "]}",
       "p.json: /name: the profile needs a name"},
      {"class of the wrong kind", OneClass("3"), "p.json: /classes/0: must be an object in braces"},
      {"unknown key in a class", OneClass(Wing(MidfieldLeft, Crossing15, R"(, "colour": "red")")),
       R"(p.json: /classes/0/colour (class "Wing"): unknown key)"},
      {"unknown attribute", OneClass(Wing(MidfieldLeft, R"({"Crossing": 15, "Speed": 3})")),
       R"(p.json: /classes/0/weights/Speed (class "Wing"): unknown attribute)"},
      {"weight above 1000", OneClass(Wing(MidfieldLeft, R"({"Crossing": 1001})")),
       R"(p.json: /classes/0/weights/Crossing (class "Wing"): weight must be a whole number from 0 to 1000)"},
      {"negative weight", OneClass(Wing(MidfieldLeft, R"({"Crossing": 5, "Flair": -1})")),
       R"(p.json: /classes/0/weights/Flair (class "Wing"): weight must be a whole number from 0 to 1000)"},
      {"fractional weight", OneClass(Wing(MidfieldLeft, R"({"Crossing": 2.5})")),
       R"(p.json: /classes/0/weights/Crossing (class "Wing"): weight must be a whole number from 0 to 1000)"},
      {"weight as text", OneClass(Wing(MidfieldLeft, R"({"Crossing": "15"})")),
       R"(p.json: /classes/0/weights/Crossing (class "Wing"): weight must be a whole number from 0 to 1000)"},
      {"weight beyond 64 bits",
       OneClass(Wing(MidfieldLeft, R"({"Crossing": 99999999999999999999})")),
       R"(p.json: /classes/0/weights/Crossing (class "Wing"): weight must be a whole number from 0 to 1000)"},
      {"no positive weight", OneClass(Wing(MidfieldLeft, R"({"Crossing": 0})")),
       R"(p.json: /classes/0/weights (class "Wing"): no attribute has a weight above 0)"},
      {"no weights at all", OneClass(Wing(MidfieldLeft, "{}")),
       R"(p.json: /classes/0/weights (class "Wing"): no attribute has a weight above 0)"},
      {"duplicate code, letter case aside",
       OneClass(Wing() + R"(, {"name": "Wide", "code": "w", "plays": {"positions": ["WingBack"]},
                 "weights": {"Crossing": 1}})"),
       R"(p.json: /classes/1/code (class "Wide"): code "w" is already the code of class "Wing")"},
      {"empty code",
       OneClass(
           R"({"name": "Wing", "code": "", "plays": {"positions": ["Midfielder"]}, "weights": {"Crossing": 1}})"),
       R"(p.json: /classes/0/code (class "Wing"): code "" is not 1 to 4 ASCII letters or digits)"},
      {"code of five",
       OneClass(
           R"({"name": "Wing", "code": "WINGS", "plays": {"positions": ["Midfielder"]}, "weights": {"Crossing": 1}})"),
       R"(p.json: /classes/0/code (class "Wing"): code "WINGS" is not 1 to 4 ASCII letters or digits)"},
      {"code with a sign",
       OneClass(
           R"({"name": "Wing", "code": "W-1", "plays": {"positions": ["Midfielder"]}, "weights": {"Crossing": 1}})"),
       R"(p.json: /classes/0/code (class "Wing"): code "W-1" is not 1 to 4 ASCII letters or digits)"},
      {"code with an accent",
       OneClass(
           R"({"name": "Wing", "code": "\u00c4", "plays": {"positions": ["Midfielder"]}, "weights": {"Crossing": 1}})"),
       "p.json: /classes/0/code (class \"Wing\"): code \"\xC3\x84\" is not 1 to 4 ASCII letters or "
       "digits"},
      {"empty class name",
       OneClass(
           R"({"name": "", "code": "W", "plays": {"positions": ["Midfielder"]}, "weights": {"Crossing": 1}})"),
       "p.json: /classes/0/name: the class needs a name"},
      {"plays missing", OneClass(R"({"name": "Wing", "code": "W", "weights": {"Crossing": 1}})"),
       R"(p.json: /classes/0 (class "Wing"): "plays" is missing)"},
      {"threshold 0", OneClass(Wing(R"({"positions": ["Midfielder"], "threshold": 0})")),
       R"(p.json: /classes/0/plays/threshold (class "Wing"): threshold must be a whole number from 1 to 20)"},
      {"threshold 21", OneClass(Wing(R"({"positions": ["Midfielder"], "threshold": 21})")),
       R"(p.json: /classes/0/plays/threshold (class "Wing"): threshold must be a whole number from 1 to 20)"},
      {"fractional threshold",
       OneClass(Wing(R"({"positions": ["Midfielder"], "threshold": 14.5})")),
       R"(p.json: /classes/0/plays/threshold (class "Wing"): threshold must be a whole number from 1 to 20)"},
      {"unknown position", OneClass(Wing(R"({"positions": ["Midfielder", "Winger"]})")),
       R"(p.json: /classes/0/plays/positions/1 (class "Wing"): unknown position "Winger")"},
      {"position as a number", OneClass(Wing(R"({"positions": [4]})")),
       R"(p.json: /classes/0/plays/positions/0 (class "Wing"): must be a text in double quotes)"},
      {"position listed twice", OneClass(Wing(R"({"positions": ["Midfielder", "Midfielder"]})")),
       R"(p.json: /classes/0/plays/positions/1 (class "Wing"): position "Midfielder" is listed twice)"},
      {"no position", OneClass(Wing(R"({"positions": []})")),
       R"(p.json: /classes/0/plays/positions (class "Wing"): no position is listed, so nobody plays it)"},
      {"unknown side", OneClass(Wing(R"({"positions": ["Midfielder"], "sides": ["Left"]})")),
       R"(p.json: /classes/0/plays/sides/0 (class "Wing"): unknown side "Left")"},
      {"sides not a list", OneClass(Wing(R"({"positions": ["Midfielder"], "sides": "LeftSide"})")),
       R"(p.json: /classes/0/plays/sides (class "Wing"): must be a list in brackets)"},
      {"unknown key in plays", OneClass(Wing(R"({"positions": ["Midfielder"], "foot": "left"})")),
       R"(p.json: /classes/0/plays/foot (class "Wing"): unknown key)"},
      {"a key twice", OneClass(Wing(MidfieldLeft, R"({"Crossing": 15, "Crossing": 5})")),
       R"(p.json: /classes/0/weights/Crossing (class "Wing"): key appears twice)"},
      {"a key twice at the top", R"({"name": "P", "name": "Q", "classes": []})",
       "p.json: /name: key appears twice"},
      {"nested deeper than any profile", std::string(40, '[') + std::string(40, ']'),
       "p.json: " + Repeated("/0", 15) + ": nested deeper than a rating profile is"},
  };
  for (const auto &c : cases) {
    // The second argument only labels the messages; the text itself is passed in and no p.json has
    // to exist.
    const TProfileReadResult read = ParseProfile(c.Text, "p.json");
    // Stops the whole test, not just this case, because the next lines ask for an error that a
    // successful read does not have.
    ASSERT_FALSE(read.Ok()) << c.Label;
    EXPECT_EQ(read.Error().Text(), c.Error) << c.Label;
    // Guards the single-line promise separately, so a line break is reported as such even if
    // someone copies it into an expected text.
    EXPECT_EQ(read.Error().Text().find('\n'), std::string::npos) << c.Label;
  }
}

// A text that is not JSON is refused at its line and column (in characters),
// in words rather than the parser's.
TEST(ProfileFile, RefusesWhatIsNotJsonWhereItGoesWrong) {
  const struct {
    const char *Text;
    const char *Error;
  } cases[] = {
      {"", "p.json: line 1, column 1: the file ends before the JSON text does"},
      {"{\"name\": \"P\",", "p.json: line 1, column 14: the file ends before the JSON text does"},
      {"{\"name\": 'P'}", "p.json: line 1, column 10: a value was expected"},
      {"\xff", "p.json: line 1, column 1: a value was expected"},
      {"{\n  \"name\": \"P\",\n  \"classes\" []\n}",
       "p.json: line 3, column 13: a colon was expected"},
      {"{\"\u00e4\": }", "p.json: line 1, column 7: a value was expected"},
      {"{\"name\": \"P\"} x", "p.json: line 1, column 15: nothing may follow the JSON text"},
  };
  for (const auto &c : cases) {
    // The same entry point as for well-formed files, so callers handle a syntax error and a bad
    // profile in one way.
    const TProfileReadResult read = ParseProfile(c.Text, "p.json");
    ASSERT_FALSE(read.Ok()) << c.Text;
    EXPECT_EQ(read.Error().Text(), c.Error) << c.Text;
  }
}

// The highest weight, threshold and code length a profile may have, and the
// lowest threshold: each is accepted and read as written.
TEST(ProfileFile, AcceptsEveryLimitItself) {
  // Morale is given weight 0 beside Crossing at 1000: a zero is allowed as long as some other
  // weight in the class is positive.
  const TProfileReadResult highest =
      ParseProfile(OneClass(Wing(R"({"positions": ["Midfielder"], "threshold": 20})",
                                 R"({"Crossing": 1000, "Morale": 0})")),
                   "p.json");
  ASSERT_TRUE(highest.Ok()) << highest.Error().Text();
  EXPECT_EQ(highest.Value().Classes[0].Weight(TRatingInput::Crossing), 1000);
  EXPECT_EQ(highest.Value().Classes[0].Plays.Threshold, 20);

  // Written out in full because Wing() fixes the code to "W", and this case needs one of four
  // letters, the longest allowed.
  const TProfileReadResult lowest = ParseProfile(
      R"({"name": "P", "classes": [{"name": "Wide", "code": "WIDE", "plays": )"
      R"({"positions": ["Midfielder"], "threshold": 1}, "weights": {"Crossing": 1}}]})",
      "p.json");
  ASSERT_TRUE(lowest.Ok()) << lowest.Error().Text();
  EXPECT_EQ(lowest.Value().Classes[0].Plays.Threshold, 1);
  EXPECT_EQ(lowest.Value().Classes[0].Code, "WIDE");
}

TEST(ProfileFile, AcceptsLeftOutDefaultsAndTwentyClasses) {
  // Gives a position and nothing else under "plays", so both the threshold and the sides have to
  // come from the defaults.
  const TProfileReadResult wing =
      ParseProfile(OneClass(Wing(R"({"positions": ["Midfielder"]})")), "p.json");
  ASSERT_TRUE(wing.Ok()) << wing.Error().Text();
  EXPECT_EQ(wing.Value().Classes[0].Plays.Threshold, 15);
  // A left-out list of sides reads as an array with every flag false, the same as in a class built
  // in code without sides.
  EXPECT_EQ(wing.Value().Classes[0].Plays.Sides, (std::array<bool, SideCount>{}));
  // Twenty is the last count that passes; the refusal cases use the same helper with 21, so the
  // two tests together pin the limit from both sides.
  const TProfileReadResult twenty = ParseProfile(ManyClasses(20), "p.json");
  ASSERT_TRUE(twenty.Ok()) << twenty.Error().Text();
  EXPECT_EQ(twenty.Value().Classes.size(), 20u);
}

// Loyalty is written so; files that spell it as the record field does
// ("Loyality") keep working.
TEST(ProfileFile, WritesLoyaltyAndReadsBothSpellings) {
  // Built in code and not parsed, so the spelling in the written text can come only from the
  // writer.
  TRatingProfile profile;
  profile.Name = "Mine";
  TRatingClass &cls = profile.Classes.emplace_back();
  cls.Name = "Keeper";
  cls.Code = "G";
  cls.Plays.Positions[static_cast<std::size_t>(TPosition::Goalkeeper)] = true;
  cls.Weight(TRatingInput::Loyality) = 3;
  const std::string text = ProfileToJson(profile);
  EXPECT_THAT(text, HasSubstr(R"("Loyalty": 3)"));
  // Checks that the old spelling is gone altogether; a file holding both keys would still pass the
  // check above.
  EXPECT_THAT(text, Not(HasSubstr("Loyality")));
  // Both keys must end in the same weight slot. The value 7 differs from the default of 0, so a
  // key that was accepted but dropped would show up.
  for (const char *key : {"Loyalty", "Loyality"}) {
    const TProfileReadResult read =
        ParseProfile(OneClass(Wing(MidfieldLeft, "{\"" + std::string(key) + "\": 7}")), "p.json");
    ASSERT_TRUE(read.Ok()) << read.Error().Text();
    EXPECT_EQ(read.Value().Classes[0].Weight(TRatingInput::Loyality), 7) << key;
  }
}

// What a person reads for an input: the details window's words.
TEST(RatingInputs, WordsAPersonReads) {
  // Most of these differ from the enumerator's own name, by added spaces, another spelling or
  // another word, as with Vision and "Creativity". Crossing stands for the plain case where the
  // name is already the word.
  const std::pair<TRatingInput, const char *> cases[] = {
      {TRatingInput::CurrentAbility, "Ability"},
      {TRatingInput::PotentialAbility, "Potential Ability"},
      {TRatingInput::PlayerPace, "Pace"},
      {TRatingInput::ImportantMatches, "Important Matches"},
      {TRatingInput::NaturalFitness, "Natural Fitness"},
      {TRatingInput::Loyality, "Loyalty"},
      {TRatingInput::Vision, "Creativity"},
      {TRatingInput::Movement, "Off The Ball"},
      {TRatingInput::OneOnOnes, "One On Ones"},
      {TRatingInput::Crossing, "Crossing"},
  };
  for (const auto &[input, words] : cases)
    EXPECT_EQ(InputWords(input), words) << Info(input).Name;
}

// Fixes the written text character by character, then reads it back. Any change to indentation,
// key order or left-out defaults fails here, even when the file would still load.
TEST(ProfileFile, WritesAStableHandEditableLayout) {
  TRatingProfile profile;
  profile.Name = "Mine";
  TRatingClass &cls = profile.Classes.emplace_back();
  cls.Name = "Wing";
  cls.Code = "W";
  // Listed out of order: the file lists them in the order of the tables.
  cls.Plays.Positions[static_cast<std::size_t>(TPosition::WingBack)] = true;
  // Set after WingBack yet written before it: positions are flags in an array, so the order of
  // assignment is not kept.
  cls.Plays.Positions[static_cast<std::size_t>(TPosition::Midfielder)] = true;
  cls.Plays.Sides[static_cast<std::size_t>(TSide::RightSide)] = true;
  // Differs from the default of 15 and is therefore written. The keeper below keeps the default
  // and has no sides, and his "plays" holds neither key.
  cls.Plays.Threshold = 12;
  cls.Weight(TRatingInput::Dribbling) = 20;
  // Written before Dribbling although it is set after it. The many inputs left at weight 0 do not
  // appear in the file at all.
  cls.Weight(TRatingInput::Ambition) = 5;
  // From here on cls is no longer used, so it does not matter whether adding a class moves the
  // earlier one in memory.
  TRatingClass &keeper = profile.Classes.emplace_back();
  keeper.Name = "Keeper";
  keeper.Code = "G";
  keeper.Plays.Positions[static_cast<std::size_t>(TPosition::Goalkeeper)] = true;
  keeper.Weight(TRatingInput::Handling) = 1;

  const std::string text = ProfileToJson(profile);
  // The raw string ends with a line break after the last brace, so the final newline of the file
  // is part of the comparison.
  EXPECT_EQ(text, R"({
  "name": "Mine",
  "classes": [
    {
      "name": "Wing",
      "code": "W",
      "plays": {
        "positions": [
          "Midfielder",
          "WingBack"
        ],
        "sides": [
          "RightSide"
        ],
        "threshold": 12
      },
      "weights": {
        "Ambition": 5,
        "Dribbling": 20
      }
    },
    {
      "name": "Keeper",
      "code": "G",
      "plays": {
        "positions": [
          "Goalkeeper"
        ]
      },
      "weights": {
        "Handling": 1
      }
    }
  ]
}
)");
  const TProfileReadResult read = ParseProfile(text, "mine.json");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  // Shows that what the writer leaves out is lossless: the missing threshold, sides and zero
  // weights come back as the same defaults.
  EXPECT_EQ(read.Value(), profile);
}

TEST(ProfileFile, ReadsFilesAndRefusesThoseItCannotUse) {
  const std::filesystem::path folder = testing::MakeTempFolder("talvoran-profile-");
  // Removes the folder in a destructor, so it also goes when a failed ASSERT leaves the test
  // early.
  struct TRemoveAtEnd {
    std::filesystem::path Path;
    ~TRemoveAtEnd() {
      std::error_code ignored;
      // The overload with an error code reports failure without throwing a filesystem error; an
      // exception leaving a destructor would end the whole test program.
      std::filesystem::remove_all(Path, ignored);
    }
  } cleanup{folder};
  const auto write = [&](const char *name, const std::string &text) {
    // Binary mode keeps the bytes as given on Windows too. The stream is a temporary that closes
    // at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(folder / name, std::ios::binary) << text;
    return folder / name;
  };
  const auto good = write("good.json", OneClass(Wing()));
  const auto bad = write("bad.json", OneClass(Wing(MidfieldLeft, "{}")));
  // Spaces after the closing brace are legal JSON, so the content stays a good profile and only
  // the size can be the reason for refusal. The padding alone equals the limit, and the profile
  // text in front takes the file over it.
  const auto huge = write("huge.json", OneClass(Wing()) + std::string(MaxProfileFileBytes, ' '));

  const TProfileReadResult read = ReadProfileFile(good);
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value().Classes[0].Code, "W");
  // Same wording as when parsing a text directly, but with the path of the file as its label.
  EXPECT_EQ(ReadProfileFile(bad).Error().Text(),
            bad.string() +
                R"(: /classes/0/weights (class "Wing"): no attribute has a weight above 0)");
  EXPECT_EQ(ReadProfileFile(huge).Error().Text(),
            huge.string() + ": larger than 1 MiB, not a rating profile");
  // Only the start is compared, since the reason that follows is not fixed by this test.
  EXPECT_THAT(ReadProfileFile(folder / "missing.json").Error().Text(),
              StartsWith((folder / "missing.json").string() + ": cannot be read: "));
  // A folder exists but is no file to read from. The expected start ends without the colon, so it
  // leaves open whether a reason follows.
  EXPECT_THAT(ReadProfileFile(folder).Error().Text(),
              StartsWith(folder.string() + ": cannot be read"));

  // Names beyond the ANSI code page open by their wide form on Windows and
  // come back in UTF-8 in the messages.
  const std::filesystem::path accented = folder / PathFromUtf8("Mäkelä Ž.json");
  std::ofstream(accented, std::ios::binary) << OneClass(Wing());
  const TProfileReadResult readAccented = ReadProfileFile(accented);
  // EXPECT is enough here, as nothing below uses the profile that was read.
  EXPECT_TRUE(readAccented.Ok()) << readAccented.Error().Text();
  // This file was never written, so the error path is taken and the name has to survive the way
  // into the message.
  EXPECT_THAT(ReadProfileFile(folder / PathFromUtf8("Žilina.json")).Error().Text(),
              HasSubstr("Žilina.json: cannot be read: "));
}

// Works on a profile in memory and collects all its faults, whereas the parsing tests above see
// one error per text. The profile's own name is left empty on purpose, which gives the first
// fault.
TEST(ValidateProfile, ListsEveryFaultInFileOrderForTheEditor) {
  TRatingProfile profile;
  TRatingClass &first = profile.Classes.emplace_back();
  first.Name = "First";
  first.Code = "F";
  // Together with the positions that were never set and the weight of 1001 this gives the first
  // class three faults, listed in the order positions, threshold, weights and not in the order of
  // assignment.
  first.Plays.Threshold = 0;
  first.Weight(TRatingInput::Morale) = 1001;
  TRatingClass &second = profile.Classes.emplace_back();
  second.Name = "Second";
  // Clashes with "F" because codes are compared without regard to letter case. The rest of this
  // class is valid, so the clash is its one fault.
  second.Code = "f";
  second.Plays.Positions[0] = true;
  second.Weight(TRatingInput::Flair) = 1;

  std::vector<std::string> texts;
  for (const TProfileFault &fault : ValidateProfile(profile))
    texts.push_back(fault.Text());
  // Compares the whole list, so an extra fault or a changed order fails as surely as a missing
  // one.
  EXPECT_EQ(
      texts,
      (std::vector<std::string>{
          "/name: the profile needs a name",
          R"(/classes/0/plays/positions (class "First"): no position is listed, so nobody plays it)",
          R"(/classes/0/plays/threshold (class "First"): threshold must be a whole number from 1 to 20)",
          R"(/classes/0/weights/Morale (class "First"): weight must be a whole number from 0 to 1000)",
          R"(/classes/1/code (class "Second"): code "f" is already the code of class "First")",
      }));
  // The clash is charged to the later class, index 1, and not to the one that held the code first.
  EXPECT_EQ(ValidateProfile(profile)[4].ClassIndex, 1);
}

} // namespace
} // namespace talvoran
