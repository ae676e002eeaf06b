// The one table of file formats: which format a file name asks for, and that
// each entry writes its own kind of file.
#include <gtest/gtest.h>

#include <string>

#include "export/export_formats.h"
#include "export_fixture.h"
#include "results/columns.h"

namespace talvoran::testing {
namespace {

struct TFileNameCase {
  const char *FileName;
  const char *Format; // null: none
};

class FormatOfFile : public ::testing::TestWithParam<TFileNameCase> {};

TEST_P(FormatOfFile, GoesByTheLastExtensionExactly) {
  const TExportFormat *format = ExportFormatOfFile(GetParam().FileName);
  // The name streamed after the first check is evaluated only if that check fails, so format is
  // not null when it is read.
  if (GetParam().Format == nullptr) {
    EXPECT_EQ(format, nullptr) << format->Name;
  } else {
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->Name, GetParam().Format);
    // Addresses are compared here, so the lookup by file name and the lookup by format name must
    // lead to the same entry, not to two equal ones.
    EXPECT_EQ(format, ExportFormatNamed(GetParam().Format));
  }
}

// Only the text after the last dot counts, and case matters: "list.pls.csv" is csv, "list.PLS" is
// nothing. ".txt" is accepted though nothing stands before its dot.
INSTANTIATE_TEST_SUITE_P(
    Names, FormatOfFile,
    ::testing::Values(TFileNameCase{"list.pls", "pls"}, TFileNameCase{"list.csv", "csv"},
                      TFileNameCase{"list.txt", "txt"}, TFileNameCase{"list.pls.csv", "csv"},
                      TFileNameCase{".txt", "txt"}, TFileNameCase{"list.PLS", nullptr},
                      TFileNameCase{"list.pls.bak", nullptr}, TFileNameCase{"list", nullptr},
                      TFileNameCase{"list.", nullptr}));

TEST(ExportFormats, EachWritesItsOwnKindOfFile) {
  TExportWorld world;
  TStaffRecord person;
  person.CommonName = world.CommonName("Kaka");
  world.Add(person);
  const TExportRequest request{world.Contents, {NameColumn}, {0}, false};
  const auto written = [&](std::string_view name) {
    TStringOutput bytes;
    ExportFormatNamed(name)->Write(bytes, request);
    return bytes.Text();
  };
  // The length 6 is given because the fourth byte is NUL: without it the string would end after
  // three bytes.
  EXPECT_EQ(written("pls").substr(0, 6), std::string("\x9E\x4A\x02\x00\x01\x04", 6));
  EXPECT_EQ(written("csv"), "Name\r\nKaka\r\n");
  EXPECT_TRUE(written("txt").starts_with("***This list was automatically written by Talvoran***"));
  EXPECT_EQ(ExportFormatNamed("json"), nullptr);
}

} // namespace
} // namespace talvoran::testing
