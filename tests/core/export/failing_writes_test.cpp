// Saves that fail: a device that fills up at chosen byte positions (on both
// sides of the writers' 64 KiB buffer, so failures happen while writing as
// well as when the file is completed), a target that turns into a folder
// before the file is put in place, and a read-only folder. Every writer must
// report the error and leave the folder exactly as it was: an existing file
// untouched, no new file and no temporary file beside the target.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "export/csv_writer.h"
#include "export/export_error.h"
#include "export/safe_file.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "export_fixture.h"
#include "results/columns.h"

namespace talvoran::testing {
namespace {

enum class TFormat { ScoutList, Csv, Txt };

const char *NameOf(TFormat format) {
  switch (format) {
  case TFormat::ScoutList:
    return "ScoutList";
  case TFormat::Csv:
    return "Csv";
  default:
    return "Txt";
  }
}

void PrintTo(TFormat format, std::ostream *os) {
  *os << NameOf(format);
}

// Enough persons for every format to pass the writers' 64 KiB buffer (the
// scout list, 45 bytes a person, is the smallest).
constexpr int Persons = 1600;
constexpr std::uintmax_t Buffer = 64 * 1024;

class FailingWrite : public ::testing::TestWithParam<TFormat> {
protected:
  static void SetUpTestSuite() {
    World = std::make_unique<TExportWorld>();
    const TNationRecord *nation = World->Nation("Norland");
    const TClubRecord *club = World->Club("Varnholm");
    for (int i = 0; i < Persons; ++i) {
      TStaffRecord person;
      person.ID = i;
      person.FirstName = World->FirstName("Ole", 100 + i);
      person.SecondName = World->SecondName("Berg " + std::to_string(i), 5000 + i);
      person.Nation = nation;
      person.Club = i % 3 ? club : nullptr;
      person.Value = 1000 * i;
      person.DateOfBirth = {
          .Day = static_cast<std::uint16_t>(i % 365), .Year = 1980, .LeapYear = 1};
      person.Player = World->Player(
          {.CurrentAbility = static_cast<std::uint16_t>(i % 200), .PotentialAbility = 150});
      World->Add(person);
    }
  }
  static void TearDownTestSuite() { World.reset(); }

  // Saves the whole list in the format; failAfter limits the device.
  static void Save(TFormat format, const fs::path &target,
                   std::optional<std::uintmax_t> failAfter = std::nullopt) {
    const TSafeFileOptions options{.FailAfterBytes = failAfter};
    if (format == TFormat::ScoutList) {
      ReplaceFile(
          target, [](TOutput &out) { TScoutList(World->Contents).Write(out, true); }, options);
      return;
    }
    std::vector<int> columns(ColumnCount);
    std::iota(columns.begin(), columns.end(), 0);
    std::vector<std::int32_t> rows(Persons);
    std::iota(rows.begin(), rows.end(), 0);
    ReplaceFile(
        target,
        [&](TOutput &out) {
          if (format == TFormat::Csv)
            TCSVWriter(World->Contents, columns, rows).WriteList(out);
          else
            TTXTWriter(World->Contents, columns, rows).WriteList(out);
        },
        options);
  }

  // The complete file, as a save without any failure writes it.
  static const std::string &Complete(TFormat format) {
    static std::map<TFormat, std::string> files;
    auto &file = files[format];
    if (file.empty()) {
      TScratchDir dir;
      Save(format, dir.File("complete"));
      file = ReadBytes(dir.File("complete"));
    }
    return file;
  }

  static inline std::unique_ptr<TExportWorld> World;
};

TEST_P(FailingWrite, AFullDeviceIsReportedAndLeavesTheFolderAsItWas) {
  const std::string &complete = Complete(GetParam());
  ASSERT_GT(complete.size(), Buffer + 1);
  for (const std::uintmax_t failAfter : {std::uintmax_t{0}, std::uintmax_t{1}, Buffer - 1, Buffer,
                                         Buffer + 1, std::uintmax_t{complete.size() - 1}}) {
    for (const bool existing : {true, false}) {
      SCOPED_TRACE("fails after " + std::to_string(failAfter) + " bytes" +
                   (existing ? ", replacing a file" : ", new file"));
      TScratchDir dir;
      const fs::path target = dir.File("list");
      if (existing)
        WriteBytes(target, "the list saved yesterday");
      try {
        Save(GetParam(), target, failAfter);
        ADD_FAILURE() << "the save succeeded";
      } catch (const TExportError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write file " + target.string() + ": " +
                      std::error_code(ENOSPC, std::generic_category()).message());
        EXPECT_EQ(error.Code(), std::errc::no_space_on_device);
      }
      if (existing) {
        EXPECT_EQ(ReadBytes(target), "the list saved yesterday");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list"});
      } else {
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
      }
    }
  }
}

TEST_P(FailingWrite, ADeviceThatHoldsExactlyTheFileIsEnough) {
  const std::string &complete = Complete(GetParam());
  TScratchDir dir;
  WriteBytes(dir.File("list"), "the list saved yesterday");
  Save(GetParam(), dir.File("list"), complete.size());
  EXPECT_EQ(ReadBytes(dir.File("list")), complete);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list"});
}

// The last step, putting the finished file in place, can fail as well: here
// the target has become a folder by then. The folder stays as it is and the
// finished file does not stay behind.
TEST_P(FailingWrite, ATargetThatCannotBeReplacedAtTheEndLeavesNoFileBehind) {
  TScratchDir dir;
  const fs::path target = dir.File("list");
  const TFormat format = GetParam();
  try {
    ReplaceFile(target, [&](TOutput &out) {
      // Write the whole list, then let something take the name.
      TStringOutput bytes;
      if (format == TFormat::ScoutList) {
        TScoutList(World->Contents).Write(bytes, false);
      } else {
        std::vector<int> columns = {NameColumn};
        std::vector<std::int32_t> rows(Persons);
        std::iota(rows.begin(), rows.end(), 0);
        if (format == TFormat::Csv)
          TCSVWriter(World->Contents, columns, rows).WriteList(bytes);
        else
          TTXTWriter(World->Contents, columns, rows).WriteList(bytes);
      }
      out.Write(bytes.Text());
      fs::create_directory(target);
      WriteBytes(target / "keep", "not to be lost");
    });
    ADD_FAILURE() << "the save succeeded";
  } catch (const TExportError &error) {
    EXPECT_EQ(std::string(error.what()).rfind("Cannot write file " + target.string() + ": ", 0), 0u)
        << error.what();
  }
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list"});
  EXPECT_EQ(ReadBytes(target / "keep"), "not to be lost");
}

// Permissions do not stop everyone (see the fixture), so this runs only where
// they do; the injected failures above give the same guarantee everywhere.
TEST_P(FailingWrite, AReadOnlyFolderRefusesTheFileAndKeepsTheOldOne) {
  if (const std::string why = PermissionsIgnored(true); !why.empty())
    GTEST_SKIP() << why;
  TScratchDir dir;
  const fs::path target = dir.File("list");
  WriteBytes(target, "the list saved yesterday");
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  try {
    Save(GetParam(), target);
    ADD_FAILURE() << "the save succeeded";
  } catch (const TExportError &error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + target.string());
    EXPECT_EQ(error.Code(), std::errc::permission_denied);
  }
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(target), "the list saved yesterday");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list"});
}

INSTANTIATE_TEST_SUITE_P(Formats, FailingWrite,
                         ::testing::Values(TFormat::ScoutList, TFormat::Csv, TFormat::Txt),
                         [](const auto &info) { return std::string(NameOf(info.param)); });

} // namespace
} // namespace talvoran::testing
