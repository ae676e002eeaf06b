// The user's folders of JSON files: what is listed (and from the older
// folder), the file name a new item gets, writing and removing, and names
// beyond ASCII.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/utf8_path.h"
#include "temp_folder.h"
#include "userfiles/user_file.h"
#include "userfiles/user_file_folder.h"

namespace talvoran {
namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture object for each test, so every test has its own Data folder and
// none sees another's files. The leading colons are needed because inside talvoran a plain testing
// names the project's own namespace.
class UserFileFolder : public ::testing::Test {
protected:
  // Uses the overload that takes an error code, since an exception leaving a destructor would end
  // the whole test program.
  ~UserFileFolder() override {
    std::error_code ignored;
    fs::remove_all(Data, ignored);
  }

  // Goes through PathFromUtf8 so that names beyond ASCII do not depend on the system's narrow
  // encoding. The unnamed stream closes at the end of its statement, so the file is complete
  // before a test lists the folder.
  void Put(const fs::path &folder, const std::string &name, const std::string &text = "{}") {
    fs::create_directories(folder);
    std::ofstream(folder / PathFromUtf8(name), std::ios::binary) << text;
  }
  // Keeps the order of Files(), so comparing the result checks the sorting as well.
  static std::vector<std::string> Names(const TUserFileFolder &folder) {
    std::vector<std::string> names;
    for (const TUserFileFolder::TFile &file : folder.Files())
      names.push_back(file.Name);
    return names;
  }

  const fs::path Data = testing::MakeTempFolder("talvoran-userfiles-");
};

TEST_F(UserFileFolder, EveryKindHasAFolderByOneRuleAndSearchesKeepTheirOldOne) {
  EXPECT_EQ(UserFileFolderName(TUserFileKind::RatingProfiles), "profiles");
  EXPECT_EQ(UserFileFolderName(TUserFileKind::SearchPresets), "presets");
  EXPECT_EQ(UserFileFolderName(TUserFileKind::Shortlists), "shortlists");
  const TUserFileFolder presets(Data, TUserFileKind::SearchPresets);
  EXPECT_EQ(presets.Folder(), Data / "presets");
  EXPECT_TRUE(presets.Files().empty()); // no folder yet
  // The searches an earlier version saved stay listed where they are (on a
  // system that ignores letter case the two folders are one).
  Put(Data / "Presets", "old keepers.json");
  // The folder object was made before this file existed, so Files() has to read the disk at each
  // call. Where the two spellings are one folder, the file must still appear only once.
  EXPECT_EQ(Names(presets), std::vector<std::string>{"old keepers.json"});
  // The older folder belongs to the searches alone.
  EXPECT_TRUE(TUserFileFolder(Data, TUserFileKind::RatingProfiles).Files().empty());
}

TEST_F(UserFileFolder, ListsTheJsonFilesByNameAndThoseOfTheOlderFolderItLacks) {
  // The first path is the folder itself; the list names older folders that only add what it lacks.
  const TUserFileFolder folder(Data / "mine", {Data / "older"});
  Put(Data / "mine", "young.json");
  // The extension counts in either letter case.
  Put(Data / "mine", "Backs.JSON");
  Put(Data / "mine", "notes.txt");
  // A folder whose name ends in .json must not be listed as a file.
  fs::create_directories(Data / "mine" / "folder.json");
  // A file of the same name in the folder itself wins.
  Put(Data / "older", "old keepers.json", R"({"goalkeeper": true})");
  Put(Data / "older", "young.json", R"({"max-age": 19})");

  const std::vector<TUserFileFolder::TFile> files = folder.Files();
  // Stops the test on a mismatch, because the lines below index into a list that must have three
  // entries.
  ASSERT_EQ(Names(folder),
            (std::vector<std::string>{"Backs.JSON", "old keepers.json", "young.json"}));
  EXPECT_EQ(files[1].Path, Data / "older" / "old keepers.json");
  EXPECT_EQ(files[2].Path, Data / "mine" / "young.json");
  EXPECT_EQ(folder.Find("old keepers.json").Path, files[1].Path);
  // An unknown name gives an entry with an empty name, which callers have to check for.
  EXPECT_TRUE(folder.Find("missing.json").Name.empty());
}

TEST_F(UserFileFolder, NamesANewFileAfterItsTitle) {
  const TUserFileFolder folder(Data / "profiles", {Data / "older"});
  Put(Data / "profiles", "Wide play.json");
  Put(Data / "older", "Wide play 2.json");
  const struct {
    const char *Title;
    const char *File;
  } cases[] = {
      {"Wide play", "Wide play 3.json"}, // taken here and in the older folder
      {"Back/Wing: 4-4-2?", "Back_Wing_ 4-4-2_.json"},
      {"  M\xC3\xA4kel\xC3\xA4 \xC5\xBD  ", "M\xC3\xA4kel\xC3\xA4 \xC5\xBD.json"},
      {"***", "___.json"},
      {"   ", "profile.json"},
      {"", "profile.json"},
      {"cut \xC3", "cut _.json"}, // a sequence cut off
  };
  // Each character a file name cannot hold becomes one underscore, and blanks at both ends go.
  // "***" therefore still yields a name, while a title of blanks alone is empty after trimming and
  // takes the fallback word.
  for (const auto &c : cases)
    EXPECT_EQ(folder.NewFileName(c.Title, "profile"), c.File) << c.Title;
  EXPECT_EQ(folder.NewFileName(""), "file.json");
}

TEST_F(UserFileFolder, WritesIntoItsFolderAndRemovesWhereAFileIs) {
  const TUserFileFolder folder(Data / "profiles", {Data / "older"});
  const std::string name = "M\xC3\xA4kel\xC3\xA4 \xC5\xBD.json";
  // Nothing has made the profiles folder yet, so Write has to create it.
  const fs::path written = folder.Write(name, "first");
  EXPECT_EQ(written, Data / "profiles" / PathFromUtf8(name));
  // Writing under a name already in use replaces the file's text; it neither appends nor picks a
  // new name.
  folder.Write(name, "second");
  const TUserFileResult<std::string> read = ReadUserFile(written, 100, "a test file");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value(), "second");

  Put(Data / "older", "old.json");
  ASSERT_EQ(Names(folder), (std::vector<std::string>{name, "old.json"}));
  // The result is false on success and true when something went wrong. The file is deleted from
  // the older folder where it lies.
  EXPECT_FALSE(folder.Remove(folder.Find("old.json")));
  EXPECT_FALSE(fs::exists(Data / "older" / "old.json"));
  EXPECT_TRUE(folder.Remove(folder.Find("old.json"))); // gone already
  EXPECT_EQ(Names(folder), std::vector<std::string>{name});
}

TEST(UserFileError, SaysWhereInWordsOnOneLine) {
  EXPECT_EQ((TUserFileError{"p.json", 3, 5, "/classes", "a value was expected"}.Text()),
            "p.json: line 3, column 5: a value was expected");
  EXPECT_EQ((TUserFileError{"p.json", 0, 0, "/classes/0", "unknown key"}.Text()),
            "p.json: /classes/0: unknown key");
  EXPECT_EQ((TUserFileError{"p.json", 0, 0, "", "cannot be read"}.Text()),
            "p.json: cannot be read");
  // Columns count characters, not bytes; a line break ends its line.
  const std::string text = "{\n  \"\xC3\xA4\xC3\xB6\": \"x\n\"}";
  // The parser stops at the line break inside the text, byte 15.
  const TUserFileError error = JsonSyntaxError("p.json", text, 15, "invalid string");
  EXPECT_EQ(error.Line, 2);
  // The line break is the 13th byte of its line, but the two letters before it take two bytes
  // each, so it is the 11th character.
  EXPECT_EQ(error.Column, 11);
  EXPECT_EQ(error.Reason, "a text in double quotes is not closed, or holds a line break or a "
                          "backslash it should not");
}

TEST(ReadUserFile, RefusesMissingAndTooLargeFiles) {
  const fs::path folder = testing::MakeTempFolder("talvoran-userfile-");
  std::ofstream(folder / "big.json") << std::string(2048, ' ');
  EXPECT_EQ(ReadUserFile(folder / "big.json", 1024, "a test file").Error().Text(),
            PathToUtf8(folder / "big.json") + ": larger than 1 KiB, not a test file");
  // A file of exactly the limit is accepted; only a larger one is refused.
  EXPECT_TRUE(ReadUserFile(folder / "big.json", 2048, "a test file").Ok());
  // Only the start is compared, so the wording after the last colon is left open.
  EXPECT_TRUE(ReadUserFile(folder / "none.json", 2048, "a test file")
                  .Error()
                  .Text()
                  .starts_with(PathToUtf8(folder / "none.json") + ": cannot be read: "));
  fs::remove_all(folder);
}

} // namespace
} // namespace talvoran
