// The shortlists of a folder: made, found by name, saved, renamed and
// deleted; a file that cannot be read is listed apart, named in one line and
// never touched.
#include "shortlist/shortlist_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "export/export_error.h"
#include "platform/utf8_path.h"
#include "shortlist/shortlist_file.h"
#include "temp_folder.h"

namespace talvoran {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShortlistLibrary : public ::testing::Test {
protected:
  ~ShortlistLibrary() override {
    std::error_code ignored;
    fs::remove_all(Root, ignored);
  }
  const fs::path Root = testing::MakeTempFolder("talvoran-shortlists-");
  const fs::path Dir = Root / "shortlists";
  const TShortlistLibrary Library{TUserFileFolder(Dir)};
};

TShortlist List(std::string name, std::int32_t firstId) {
  return {std::move(name),
          {{firstId, {10, 1990, 0}, "One", "", {}}, {firstId + 1, {11, 1990, 0}, "Two", "", {}}}};
}

TEST_F(ShortlistLibrary, MakesFindsSavesRenamesAndDeletesListsByName) {
  EXPECT_TRUE(Library.ReadAll().Lists.empty()); // no folder yet
  const auto young = Library.Create(List("Young / fast?", 1));
  // The file is named after the list, with what some systems refuse replaced.
  EXPECT_EQ(young.File.Name, "Young _ fast_.json");
  const auto other = Library.Create(List("Young _ fast_", 5));
  EXPECT_EQ(other.File.Name, "Young _ fast_ 2.json");

  auto found = Library.Find("Young / fast?");
  ASSERT_TRUE(found.Found);
  EXPECT_EQ(found.Found->File, young.File);
  EXPECT_EQ(found.Found->List.Entries.size(), 2u);
  EXPECT_FALSE(Library.Find("young / fast?").Found); // names are exact

  found.Found->List.Entries.pop_back();
  found.Found->List.Entries[0].Note = "watch";
  Library.Save(*found.Found);
  Library.Rename(*found.Found, "Kept");
  EXPECT_FALSE(Library.Find("Young / fast?").Found);
  const auto renamed = Library.Find("Kept");
  ASSERT_TRUE(renamed.Found);
  // The file stays where it was.
  EXPECT_EQ(renamed.Found->File.Name, "Young _ fast_.json");
  ASSERT_EQ(renamed.Found->List.Entries.size(), 1u);
  EXPECT_EQ(renamed.Found->List.Entries[0].Note, "watch");

  const auto all = Library.ReadAll();
  ASSERT_EQ(all.Lists.size(), 2u);
  EXPECT_EQ(all.Lists[0].List.Name, "Kept"); // by name, not by file
  EXPECT_EQ(all.Lists[1].List.Name, "Young _ fast_");

  EXPECT_FALSE(Library.Delete(*renamed.Found));
  EXPECT_FALSE(fs::exists(renamed.Found->File.Path));
  EXPECT_EQ(Library.ReadAll().Lists.size(), 1u);
  EXPECT_TRUE(Library.Delete(*renamed.Found)); // already gone
}

TEST_F(ShortlistLibrary, AFileThatCannotBeReadIsListedApartAndLeftAsItIs) {
  Library.Create(List("Good", 1));
  const std::string broken = "{\"name\": \"Bad\", \"entries\": [{\"id\": 1}]}";
  std::ofstream(Dir / "bad.json", std::ios::binary) << broken;

  const auto all = Library.ReadAll();
  ASSERT_EQ(all.Lists.size(), 1u);
  EXPECT_EQ(all.Lists[0].List.Name, "Good");
  ASSERT_EQ(all.Unreadable.size(), 1u);
  EXPECT_EQ(all.Unreadable[0].Text(),
            PathToUtf8(Dir / "bad.json") + ": /entries/0: \"born\" is missing");

  // Looking for it cannot say it is missing: the damaged file may be it.
  const auto lookup = Library.Find("Bad");
  EXPECT_FALSE(lookup.Found);
  EXPECT_EQ(lookup.Unreadable.size(), 1u);
  EXPECT_EQ(Read(Dir / "bad.json"), broken);
}

TEST_F(ShortlistLibrary, AListIsNotWrittenWithoutANameOrBeyondWhatCanBeReadBack) {
  EXPECT_THROW(Library.Create({"", {}}), std::invalid_argument);
  TShortlist huge{"Huge", {{1, {1, 1990, 0}, "", std::string(MaxShortlistFileBytes, 'x'), {}}}};
  EXPECT_THROW(Library.Create(huge), TExportError);
  try {
    Library.Save({huge, {"huge.json", Dir / "huge.json"}});
    ADD_FAILURE() << "a list beyond what can be read back was written";
  } catch (const TExportError &error) {
    EXPECT_EQ(error.what(), std::string("Cannot write file huge.json: the shortlist \"Huge\" "
                                        "would be larger than 32 MiB"));
  }
  EXPECT_TRUE(Library.ReadAll().Lists.empty());
}

} // namespace
} // namespace talvoran
