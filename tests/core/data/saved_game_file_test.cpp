// The saved game's file as the system sees it: a name with letters beyond
// ASCII opens on Windows too (by its wide name; a narrow one would go through
// the ANSI code page, which has no "Ž") and is named in UTF-8 in the reason,
// and a file too large for the format's 32-bit positions is refused for that
// reason also where long, and with it ftell, has only 32 bits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/database.h"
#include "save_builder.h"

namespace talvoran {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path &path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

void WriteFile(const fs::path &path, std::span<const std::byte> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Removes the file or folder at the end of the test, whatever happened.
class TRemoved {
public:
  explicit TRemoved(fs::path path) : Path(std::move(path)) {}
  ~TRemoved() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
  TRemoved(const TRemoved &) = delete;
  TRemoved &operator=(const TRemoved &) = delete;
  const fs::path Path;
};

TEST(SavedGameFile, OpensANameWithLettersBeyondAscii) {
  const TRemoved folder(test::TempPath("folder") += u8" M\u00E4kel\u00E4 \u017Dilina");
  fs::create_directory(folder.Path);
  const fs::path path = folder.Path / u8"P\u00E4rnu \u017D.sav";
  WriteFile(path, test::TSaveBuilder().Add("nation.dat", {test::NationBytes("Only")}).Build(true));

  TXelDatabase db;
  ASSERT_TRUE(db.Load(path)) << db.ErrorReason();
  EXPECT_EQ(db.Nations().Count(), 1);

  const fs::path missing = folder.Path / u8"\u017Dadna.sav";
  EXPECT_FALSE(db.Load(missing));
  EXPECT_THAT(db.ErrorReason(), ::testing::StartsWith("Opening \"" + Utf8(missing) + "\": "));
}

TEST(SavedGameFile, AFileBeyondTwoGibibytesIsRefusedForItsSize) {
  const TRemoved file(test::TempPath("huge.sav"));
  std::ofstream(file.Path).close();
  // Sparse where the file system allows: nothing is written or read.
  fs::resize_file(file.Path, (std::uintmax_t{1} << 31) + 16);

  TXelDatabase db;
  EXPECT_FALSE(db.Load(file.Path));
  EXPECT_THAT(db.ErrorReason(), ::testing::EndsWith(": the file is larger than 2 GiB"));
}

} // namespace
} // namespace talvoran
