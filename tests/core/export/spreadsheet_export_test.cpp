// The exports meant for spreadsheets, read back by real readers: the workbook
// by python3-openpyxl, the UTF-8 CSV by Python's csv module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "export/export_error.h"
#include "export/export_formats.h"
#include "export/safe_file.h"
#include "export_fixture.h"
#include "results/columns.h"

namespace talvoran::testing {
namespace {

using namespace column;

// A player the list rates 12.50 % (DM), with accents windows-1252 holds
// (0x8C is "Œ", which Latin-1 has not), and one with a separator and quotes
// in his name, a negative value, no club or contract, a birth date before
// 1900 and no position class.
class SpreadsheetWorld : public ::testing::Test {
protected:
  SpreadsheetWorld() {
    TStaffRecord jose;
    jose.FirstName = World.FirstName("Jos\xE9");
    jose.SecondName = World.SecondName("Pe\xF1"
                                       "alver");
    jose.Club = World.Club("\x8Cster");
    jose.Value = 1650000;
    jose.Wage = 12000;
    jose.DateOfBirth = {.Day = 260, .Year = 1976, .LeapYear = 1};    // 17.9.1976
    jose.ContractExpiry = {.Day = 180, .Year = 2003, .LeapYear = 0}; // 30.6.2003
    // Only defensive midfield applies. Its built-in weights: ability 25,
    // pace 6, crossing 2, the reversed dirtiness and injury proneness 4 each
    // (at 0 they count as 21), finishing 0; the divisor is 2 * 251 = 502:
    // (171 * 25 + 10 * 5 * 6 + 10 * 1 * 2 + 2 * 210 * 4) / 502 = 6275 / 502
    // = 12.5.
    TPlayerRecord rated{.CurrentAbility = 171, .DefensiveMidfielder = 15};
    rated.Finishing = 17;
    rated.PlayerPace = 5;
    rated.Crossing = 1;
    jose.Player = World.Player(rated);
    World.Add(jose);

    TStaffRecord ze;
    ze.CommonName = World.CommonName("Z\xE9 \"T\xF3\"; Filho");
    ze.Value = -5;
    ze.DateOfBirth = {.Day = 0, .Year = 1899, .LeapYear = 0};
    ze.Player = World.Player({.CurrentAbility = 80});
    World.Add(ze);
  }

  // Whether the readers can run: not in a cross build's tests.
  static bool HaveReader() { return std::string_view(TALVORAN_PYTHON3).size() > 0; }

  // What reader (a script beside this file) prints for file.
  std::string Read(const char *reader, const fs::path &file) {
    const fs::path printed = Dir.File("reader.out");
    const std::string command = std::string("\"") + TALVORAN_PYTHON3 + "\" \"" + reader + "\" \"" +
                                file.string() + "\" > \"" + printed.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadBytes(printed);
  }

  TExportWorld World;
  TScratchDir Dir;
};

const char *const WorkbookReader = TALVORAN_WORKBOOK_READER;
const std::string CsvReader =
    fs::path(TALVORAN_WORKBOOK_READER).replace_filename("read_csv.py").string();

class Workbook : public SpreadsheetWorld {
protected:
  void SetUp() override {
    Format = ExportFormatNamed("xlsx");
    if (Format == nullptr)
      GTEST_SKIP() << "this build has no workbook export (libxlsxwriter not found)";
    if (!HaveReader())
      GTEST_SKIP() << "no python3 to read the workbook with";
  }

  fs::path Save(TExportRequest request, TSafeFileOptions options = {}) {
    const fs::path target = Dir.File("list.xlsx");
    ReplaceFile(
        target, [&](TOutput &out) { Format->Write(out, request); }, options);
    return target;
  }

  const TExportFormat *Format = nullptr;
};

TEST_F(Workbook, CellsAreTypedAndFormattedAsTheListShowsThem) {
  TExportRequest request{
      World.Contents,
      {Name, Club, Value, Wage, DateOfBirth, ContractExp, ScoutRating, Finishing, Pace},
      {0, 1}};
  request.Title = "Player Search";
  request.Widths = {152, 96, 65, 65, 89, 89, 75, 40, 40};

  // A sheet keeps widths in digits of its default font, 7 pixels each, the
  // cell padding included: pixels / 7.
  EXPECT_EQ(Read(WorkbookReader, Save(request)), "sheets 1\n"
                                                 "sheet Player Search\n"
                                                 "freeze A2\n"
                                                 "filter A1:J3\n"
                                                 "width A 21.71\n"
                                                 "width B 13.71\n"
                                                 "width C 9.29\n"
                                                 "width D 9.29\n"
                                                 "width E 12.71\n"
                                                 "width F 12.71\n"
                                                 "width G 10.71\n"
                                                 "width H 7.14\n"
                                                 "width I 5.71\n"
                                                 "width J 5.71\n"
                                                 "A1 s 'Name' bold\n"
                                                 "B1 s 'Club' bold\n"
                                                 "C1 s 'Value' bold\n"
                                                 "D1 s 'Wage' bold\n"
                                                 "E1 s 'Date Of Birth' bold\n"
                                                 "F1 s 'Contract Exp' bold\n"
                                                 "G1 s 'Scout Rating' bold\n"
                                                 "H1 s 'Scout Rating Class' bold\n"
                                                 "I1 s 'Finishing' bold\n"
                                                 "J1 s 'Pace' bold\n"
                                                 "A2 s 'Peñalver, José'\n"
                                                 "B2 s 'Œster'\n"
                                                 "C2 n 1650000 format=#,##0\n"
                                                 "D2 n 12000 format=#,##0\n"
                                                 "E2 d '1976-09-17' format=mm-dd-yy\n"
                                                 "F2 d '2003-06-30' format=mm-dd-yy\n"
                                                 "G2 n 12.5 format=0.00\n"
                                                 "H2 s 'DM'\n"
                                                 "I2 n 17 bold fill=C87146 text=000000\n"
                                                 "J2 n 5 fill=D6E2E5 text=000000\n"
                                                 "A3 s 'Zé \"Tó\"; Filho'\n"
                                                 "C3 n -5 format=#,##0\n"
                                                 "D3 n 0 format=#,##0\n"
                                                 "E3 s '1.1.1899'\n"
                                                 "G3 n 0 format=0.00\n"
                                                 "I3 n 0\n"
                                                 "J3 n 0\n");
}

TEST_F(Workbook, IsChosenByItsExtensionOrName) {
  EXPECT_EQ(ExportFormatOfFile("list.xlsx"), Format);
  EXPECT_EQ(ExportFormatOfFile("list.XLSX"), nullptr);
  EXPECT_EQ(Format->Filter, "Excel Workbook (*.xlsx)");
  EXPECT_EQ(ExportFormats().back().Name, "xlsx");
}

// The sheet is named after the list, within what a sheet name may hold.
TEST_F(Workbook, TheSheetIsNamedAfterTheList) {
  struct TCase {
    std::string Title;
    std::string Sheet;
  };
  for (const TCase &c :
       {TCase{"Sm\xF8rrebr\xF8"
              "d FC",
              "Smørrebrød FC"},
        TCase{"Shortlist: A/B [1]", "Shortlist_ A_B _1_"},
        TCase{"A title longer than thirty-one characters", "A title longer than thirty-one "},
        TCase{"", "Player Search"}}) {
    TExportRequest request{World.Contents, {Name}, {0}};
    request.Title = c.Title;
    const std::string printed = Read(WorkbookReader, Save(request));
    EXPECT_NE(printed.find("\nsheet " + c.Sheet + "\n"), std::string::npos) << printed;
  }
}

#ifndef _WIN32 // TMPDIR is how POSIX names the temporary folder
TEST_F(Workbook, AFailedWriteKeepsTheOldFileAndLeavesNoScratchBehind) {
  const fs::path scratch = Dir.File("tmp");
  fs::create_directory(scratch);
  const char *saved = std::getenv("TMPDIR");
  const std::optional<std::string> oldTmp =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("TMPDIR", scratch.c_str(), 1);
  WriteBytes(Dir.File("list.xlsx"), "the list saved yesterday");
  const TExportRequest request{World.Contents, {Name, Club, Value}, {0, 1}};

  EXPECT_THROW(Save(request, {.FailAfterBytes = 100}), TExportError);
  EXPECT_EQ(ReadBytes(Dir.File("list.xlsx")), "the list saved yesterday");
  EXPECT_TRUE(fs::is_empty(scratch));

  // Without a temporary folder the library has nowhere to build the workbook.
  ::setenv("TMPDIR", Dir.File("missing").c_str(), 1);
  EXPECT_THROW(Save(request), TExportError);
  EXPECT_EQ(ReadBytes(Dir.File("list.xlsx")), "the list saved yesterday");
  EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"list.xlsx", "tmp"}));

  ::setenv("TMPDIR", scratch.c_str(), 1);
  Save(request);
  EXPECT_TRUE(ReadBytes(Dir.File("list.xlsx")).starts_with("PK"));
  EXPECT_TRUE(fs::is_empty(scratch));
  if (oldTmp)
    ::setenv("TMPDIR", oldTmp->c_str(), 1);
  else
    ::unsetenv("TMPDIR");
}
#endif

// The UTF-8 CSV: the classic dialect (";", quotes only where needed), a
// byte-order mark, and every text converted, so a reader gets the names.
TEST_F(SpreadsheetWorld, Utf8CsvGivesEveryNameExactly) {
  TExportRequest request{World.Contents, {Name, Club, Value}, {0, 1}};
  request.CsvEncoding = TCsvEncoding::Utf8;
  const fs::path target = Dir.File("list.csv");
  ReplaceFile(target, [&](TOutput &out) { ExportFormatNamed("csv")->Write(out, request); });

  EXPECT_EQ(ReadBytes(target), "\xEF\xBB\xBF"
                               "Name;Club;Value\r\n"
                               "Pe\xC3\xB1"
                               "alver, Jos\xC3\xA9;\xC5\x92ster;1650000\r\n"
                               "\"Z\xC3\xA9 \"\"T\xC3\xB3\"\"; Filho\";;-5\r\n");
  if (!HaveReader())
    return;
  EXPECT_EQ(Read(CsvReader.c_str(), target), "[\"Name\", \"Club\", \"Value\"]\n"
                                             "[\"Peñalver, José\", \"Œster\", \"1650000\"]\n"
                                             "[\"Zé \\\"Tó\\\"; Filho\", \"\", \"-5\"]\n");
}

} // namespace
} // namespace talvoran::testing
