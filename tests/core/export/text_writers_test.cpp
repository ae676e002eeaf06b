/*
 * Checks the two plain-text exports, the CSV file and the padded text table, against exact
 * expected bytes. The tests fill a world with persons, build a writer for chosen columns and rows,
 * let SaveTable write it by way of ReplaceFile and read the file back. A writer checks its columns
 * and rows when it is built, before a file is touched. The long-list tests bypass the file: they
 * compare a list long enough for two threads with the same rows written in short pieces, and let
 * the output fail midway.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "export/csv_writer.h"
#include "export/export_error.h"
#include "export/parallel_rows.h"
#include "export/safe_file.h"
#include "export/txt_writer.h"
#include "export_fixture.h"
#include "platform/second_thread.h"
#include "results/columns.h"
#include "results/sorting.h"

namespace talvoran::testing {
namespace {

// Spelled out as numbers, so a renumbered column shows up as a wrong caption or cell in the
// expected texts.
constexpr int Ability = 0, Age = 3, Club = 11, Name = 41, Nation = 43, Position = 51,
              PotAbility = 53, Value = 71, ScoutRating = 59;

enum class TTextFormat { Csv, Txt };

// GoogleTest finds this overload by argument-dependent lookup and prints the format's name in its
// messages instead of the raw value.
void PrintTo(TTextFormat format, std::ostream *os) {
  *os << (format == TTextFormat::Csv ? "Csv" : "Txt");
}

std::unique_ptr<TTextWriter> MakeWriter(TTextFormat format, const TListContents &contents,
                                        std::vector<int> columns, std::vector<std::int32_t> rows) {
  if (format == TTextFormat::Csv)
    return std::make_unique<TCSVWriter>(contents, std::move(columns), std::move(rows));
  return std::make_unique<TTXTWriter>(contents, std::move(columns), std::move(rows));
}

// Saves what writer writes as path, the way the program saves a list.
void SaveTable(TTextWriter &&writer, const fs::path &path, TSafeFileOptions options = {}) {
  // The writer is bound by reference, neither copied nor moved, so the CSV or table writer behind
  // it is not cut down to a TTextWriter. WriteList runs inside the callback, which lets
  // ReplaceFile keep the old file when it throws.
  ReplaceFile(
      path, [&](TOutput &out) { writer.WriteList(out); }, options);
}

const std::string Banner = "***This list was automatically written by Talvoran***\r\n\r\n";

// One line of the text table from (text, column width) pairs.
std::string TableLine(const std::vector<std::pair<std::string, std::size_t>> &cells) {
  // A width counts one blank after the longest text: {"Name", 12}, {"Nation", 8} gives Name and 8
  // blanks, "| ", Nation and 2 blanks, then "|". A text must not be longer than its width, since
  // width - text.size() is unsigned and would wrap to a huge count.
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto &[text, width] = cells[i];
    line += (i == 0 ? "" : "| ") + text + std::string(width - text.size(), ' ');
  }
  return line + "|\r\n";
}

// Two persons: a common name with a club, and a second-name/first-name
// display without a club.
class TwoPersons : public ::testing::Test {
protected:
  // Person 0 is shown by his common name, Ronaldo; person 1 has none and is shown as "Smith,
  // Alan", at 11 characters the longest name. Person 1 leaves Club unset, which must give an empty
  // cell, not a missing one.
  TwoPersons() {
    TStaffRecord star;
    star.FirstName = World.FirstName("Luis");
    star.SecondName = World.SecondName("Nazario");
    star.CommonName = World.CommonName("Ronaldo");
    star.Nation = World.Nation("Brazil");
    star.Club = World.Club("Inter");
    star.Value = 30000000;
    star.DateOfBirth = {.Day = 260, .Year = 1976, .LeapYear = 1};
    star.Player = World.Player({.CurrentAbility = 190, .PotentialAbility = 195});
    World.Add(star);

    TStaffRecord free;
    free.FirstName = World.FirstName("Alan");
    free.SecondName = World.SecondName("Smith");
    free.Nation = World.Nation("England");
    free.Value = 250000;
    free.DateOfBirth = {.Day = 10, .Year = 1982, .LeapYear = 0};
    free.Player = World.Player({.CurrentAbility = 95, .PotentialAbility = 150});
    World.Add(free);
  }

  std::string Save(TTextFormat format, std::vector<int> columns, std::vector<std::int32_t> rows) {
    SaveTable(std::move(*MakeWriter(format, World.Contents, std::move(columns), std::move(rows))),
              Target);
    return ReadBytes(Target);
  }

  TExportWorld World;
  TScratchDir Dir;
  fs::path Target = Dir.File("list.out");
};

TEST(TextTable, TwoColumnsOfOnePersonAreTwelveAndEightWide) {
  TExportWorld world;
  TStaffRecord person;
  person.FirstName = world.FirstName("Alan");
  person.SecondName = world.SecondName("Smith");
  person.Nation = world.Nation("Germany");
  world.Add(person);
  TScratchDir dir;
  const fs::path target = dir.File("list.txt");

  // Longest text plus one blank: "Smith, Alan" has 11 characters, "Germany" 7.
  SaveTable(TTXTWriter(world.Contents, {Name, Nation}, {0}), target);

  EXPECT_EQ(ReadBytes(target), "***This list was automatically written by Talvoran***\r\n"
                               "\r\n"
                               "Name        | Nation  |\r\n"
                               "            |         |\r\n"
                               "Smith, Alan | Germany |\r\n");
}

TEST_F(TwoPersons, CsvWithTheNineDefaultColumns) {
  const std::vector<int> columns(DefaultColumns.begin(), DefaultColumns.end());
  // Position, Age and Scout Rating take their expected text from CellText, so the test fixes where
  // these cells stand, not what they say.
  auto computed = [&](int column, int row) {
    return World.Contents.CellText(column, *World.Contents.Items(row));
  };

  const std::string expected =
      "Name;Nation;Club;Position;Ability;Pot Ability;Age;Value;Scout Rating\r\n"
      "Ronaldo;Brazil;Inter;" +
      computed(Position, 0) + ";190;195;" + computed(Age, 0) + ";30000000;" +
      computed(ScoutRating, 0) + "\r\n" + "Smith, Alan;England;;" + computed(Position, 1) +
      ";95;150;" + computed(Age, 1) + ";250000;" + computed(ScoutRating, 1) + "\r\n";

  EXPECT_EQ(Save(TTextFormat::Csv, columns, {0, 1}), expected);
}

// Hidden columns are not passed and moved ones come in their new place; both
// files follow. Widths: Name 12, Nation 8, Club 6, Ability 8 (its caption).
struct TColumnCase {
  // Also the test's name by way of the generator below, so it must be unique and hold only
  // letters, digits or underscores. Inside the struct it hides the column constant Name.
  std::string Name;
  std::vector<int> Columns;
  std::string Csv;
  std::string Txt;
};

void PrintTo(const TColumnCase &c, std::ostream *os) {
  *os << c.Name;
}

class TextColumns : public TwoPersons, public ::testing::WithParamInterface<TColumnCase> {};

TEST_P(TextColumns, CsvAndTableShowTheGivenColumnsInTheirOrder) {
  const TColumnCase &c = GetParam();
  EXPECT_EQ(Save(TTextFormat::Csv, c.Columns, {0, 1}), c.Csv);
  EXPECT_EQ(Save(TTextFormat::Txt, c.Columns, {0, 1}), c.Txt);
}

// A column left out takes its width with it, and a moved one keeps its own: Name stays 12 wide in
// first and in last place.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TextColumns,
    ::testing::Values(
        TColumnCase{"DefaultOrder",
                    {Name, Nation, Club, Ability},
                    "Name;Nation;Club;Ability\r\n"
                    "Ronaldo;Brazil;Inter;190\r\n"
                    "Smith, Alan;England;;95\r\n",
                    Banner + TableLine({{"Name", 12}, {"Nation", 8}, {"Club", 6}, {"Ability", 8}}) +
                        TableLine({{"", 12}, {"", 8}, {"", 6}, {"", 8}}) +
                        TableLine({{"Ronaldo", 12}, {"Brazil", 8}, {"Inter", 6}, {"190", 8}}) +
                        TableLine({{"Smith, Alan", 12}, {"England", 8}, {"", 6}, {"95", 8}})},
        TColumnCase{"ClubMovedFirstNationHidden",
                    {Club, Ability, Name},
                    "Club;Ability;Name\r\n"
                    "Inter;190;Ronaldo\r\n"
                    ";95;Smith, Alan\r\n",
                    Banner + TableLine({{"Club", 6}, {"Ability", 8}, {"Name", 12}}) +
                        TableLine({{"", 6}, {"", 8}, {"", 12}}) +
                        TableLine({{"Inter", 6}, {"190", 8}, {"Ronaldo", 12}}) +
                        TableLine({{"", 6}, {"95", 8}, {"Smith, Alan", 12}})},
        TColumnCase{"OneColumn",
                    {Nation},
                    "Nation\r\nBrazil\r\nEngland\r\n",
                    Banner + TableLine({{"Nation", 8}}) + TableLine({{"", 8}}) +
                        TableLine({{"Brazil", 8}}) + TableLine({{"England", 8}})}),
    [](const auto &info) { return info.param.Name; });

// Rows come in the order the caller shows them; the table's widths still
// come from every person of the list, written or not.
TEST_F(TwoPersons, RowsFollowTheDisplayOrderAndWidthsTheWholeList) {
  const std::vector<std::int32_t> descending =
      SortedRows(World.Contents, Name, TSortDirection::Descending);
  ASSERT_EQ(descending, (std::vector<std::int32_t>{1, 0}));

  EXPECT_EQ(Save(TTextFormat::Csv, {Name, Value}, descending),
            "Name;Value\r\nSmith, Alan;250000\r\nRonaldo;30000000\r\n");
  EXPECT_EQ(Save(TTextFormat::Txt, {Name, Value}, descending),
            Banner + TableLine({{"Name", 12}, {"Value", 9}}) + TableLine({{"", 12}, {"", 9}}) +
                TableLine({{"Smith, Alan", 12}, {"250000", 9}}) +
                TableLine({{"Ronaldo", 12}, {"30000000", 9}}));
  // Only Ronaldo, 7 characters, is written, yet the column stays 12 wide for the person left out.
  EXPECT_EQ(Save(TTextFormat::Txt, {Name}, {0}), Banner + TableLine({{"Name", 12}}) +
                                                     TableLine({{"", 12}}) +
                                                     TableLine({{"Ronaldo", 12}}));
}

// A number column is as wide as its longest number, which may be its
// smallest: "-3000000" is 8 characters, "250000" 6.
TEST(TextTable, ANegativeNumberCanBeTheWidestOfItsColumn) {
  TExportWorld world;
  for (const std::int32_t value : {250000, -3000000, 7}) {
    TStaffRecord person;
    person.Value = value;
    world.Add(person);
  }
  TScratchDir dir;
  const fs::path target = dir.File("list.txt");

  // Rows 0 and 2 leave out the person with -3000000, and the column is still 8 + 1 = 9 wide.
  SaveTable(TTXTWriter(world.Contents, {Value}, {0, 2}), target);

  EXPECT_EQ(ReadBytes(target), Banner + TableLine({{"Value", 9}}) + TableLine({{"", 9}}) +
                                   TableLine({{"250000", 9}}) + TableLine({{"7", 9}}));
}

// Texts are single-byte and go out as they are; the table counts bytes.
TEST(TextWriters, WriteTheTextsBytesUnconverted) {
  // The name is 6 bytes here, so its column is 7 wide; as UTF-8 it would take 7 bytes and make the
  // column 8.
  TExportWorld world;
  TStaffRecord person;
  person.CommonName = world.CommonName("M\xFCller");
  person.Club = world.Club("K\xF6ln");
  world.Add(person);
  TScratchDir dir;

  SaveTable(TCSVWriter(world.Contents, {Name, Club}, {0}), dir.File("list.csv"));
  SaveTable(TTXTWriter(world.Contents, {Name, Club}, {0}), dir.File("list.txt"));

  EXPECT_EQ(ReadBytes(dir.File("list.csv")), "Name;Club\r\nM\xFCller;K\xF6ln\r\n");
  EXPECT_EQ(ReadBytes(dir.File("list.txt")),
            Banner + "Name   | Club |\r\n" + "       |      |\r\n" + "M\xFCller | K\xF6ln |\r\n");
}

// A field holding the separator, a quote or a line break is quoted with its
// quotes doubled; everything else goes out exactly as it is.
struct TQuoteCase {
  std::string Name;
  std::string Club;
  std::string Field;
};

void PrintTo(const TQuoteCase &c, std::ostream *os) {
  *os << c.Name;
}

class CsvQuoting : public ::testing::TestWithParam<TQuoteCase> {};

TEST_P(CsvQuoting, KeepsAFieldOneField) {
  const TQuoteCase &c = GetParam();
  TExportWorld world;
  TStaffRecord person;
  person.CommonName = world.CommonName("Kaka");
  person.Club = world.Club(c.Club);
  world.Add(person);
  TScratchDir dir;
  const fs::path target = dir.File("list.csv");

  SaveTable(TCSVWriter(world.Contents, {Name, Club, Value}, {0}), target);

  EXPECT_EQ(ReadBytes(target), "Name;Club;Value\r\nKaka;" + c.Field + ";0\r\n");
}

// In QuotesFirst the two leading quotes double to four, and the opening quote makes five before
// Ajax. The comma case stays bare because the separator is a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvQuoting,
    ::testing::Values(TQuoteCase{"Semicolon", "Inter;Milan", "\"Inter;Milan\""},
                      TQuoteCase{"Quote", "The \"Reds\"", "\"The \"\"Reds\"\"\""},
                      TQuoteCase{"QuotesFirst", "\"\"Ajax", "\"\"\"\"\"Ajax\""},
                      TQuoteCase{"LineBreak", "Up\r\nDown", "\"Up\r\nDown\""},
                      TQuoteCase{"Comma", "Athletic, Bilbao", "Athletic, Bilbao"},
                      TQuoteCase{"Empty", "", ""}),
    [](const auto &info) { return info.param.Name; });

class TextWriterFailure : public TwoPersons, public ::testing::WithParamInterface<TTextFormat> {};

TEST_P(TextWriterFailure, AFailureMidwayKeepsTheOldFileAndReachesTheCaller) {
  WriteBytes(Target, "the list saved yesterday");
  // The CSV would be 18 + 22 + 22 = 62 bytes, and the table's banner alone is 57, so a limit of 40
  // stops either one partway.
  const auto writer = MakeWriter(GetParam(), World.Contents, {Name, Nation, Club}, {0, 1});

  try {
    SaveTable(std::move(*writer), Target, TSafeFileOptions{.FailAfterBytes = 40});
    FAIL() << "the save succeeded";
  } catch (const TExportError &error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot write file " + Target.string() + ": " +
                  std::error_code(ENOSPC, std::generic_category()).message());
  }
  EXPECT_EQ(ReadBytes(Target), "the list saved yesterday");
  EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"list.out"});
}

TEST_P(TextWriterFailure, AColumnOrRowThatDoesNotExistIsRefusedBeforeAnythingIsWritten) {
  // The list has two persons, so row 2 is the first one past the end, as ColumnCount is for the
  // columns; -1 tests the lower bound of both. One bad entry is enough, even after a good one.
  EXPECT_THROW(MakeWriter(GetParam(), World.Contents, {Name, ColumnCount}, {0}), std::out_of_range);
  EXPECT_THROW(MakeWriter(GetParam(), World.Contents, {-1}, {0}), std::out_of_range);
  EXPECT_THROW(MakeWriter(GetParam(), World.Contents, {Name}, {0, 2}), std::out_of_range);
  EXPECT_THROW(MakeWriter(GetParam(), World.Contents, {Name}, {-1}), std::out_of_range);
  EXPECT_TRUE(Dir.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, TextWriterFailure,
                         ::testing::Values(TTextFormat::Csv, TTextFormat::Txt),
                         [](const auto &info) {
                           return info.param == TTextFormat::Csv ? std::string("Csv")
                                                                 : std::string("Txt");
                         });

// A list long enough for two threads: more chunks than are held at once,
// and part of one, of persons who differ in every shown column, a rating
// among them. The widest
// name and the widest number belong to the last person, in the half of the
// list that the second thread measures.
class LongList : public ::testing::TestWithParam<TTextFormat> {
protected:
  // The assertion below keeps the list long enough for a second thread; under that limit these
  // tests could pass without running one.
  static constexpr std::size_t Count = 12 * RowsPerChunk + 123;
  static_assert(Count >= platform::SecondThreadLeast);
  static inline const std::string Widest = "Widest-Of-All-The-Second-Names";

  LongList() {
    for (std::size_t i = 0; i < Count; ++i) {
      const bool last = i + 1 == Count;
      TStaffRecord person;
      person.FirstName = World.FirstName("F" + std::to_string(i));
      person.SecondName = World.SecondName(last ? Widest : "S");
      // The last number takes 10 characters. 1000 * i stays within 9 digits for i below 1000000,
      // so no other person's number is as wide.
      person.Value = last ? -123456789 : static_cast<std::int32_t>(1000 * i);
      TPlayerRecord player;
      player.CurrentAbility = static_cast<std::uint16_t>(i % 200);
      player.Attacker = 20;
      player.Central = 20;
      // Finishing runs through 1 to 20, and pace moves on one step every 20 persons: i = 45 gives
      // 1 + 5 = 6 and 1 + 2 = 3. The pair repeats only after 400 persons.
      player.Finishing = static_cast<std::int8_t>(1 + i % 20);
      player.PlayerPace = static_cast<std::int8_t>(1 + i / 20 % 20);
      person.Player = World.Player(player);
      World.Add(person);
    }
  }

  std::string Write(const std::vector<std::int32_t> &rows) {
    TStringOutput out;
    MakeWriter(GetParam(), World.Contents, Columns, rows)->WriteList(out);
    return out.Text();
  }
  // The header lines: the captions' line (after the banner and the
  // separator line in the text table).
  std::size_t HeaderLines() const { return GetParam() == TTextFormat::Csv ? 1 : 4; }
  static std::size_t AfterLines(const std::string &text, std::size_t lines) {
    // Each step finds the next line end and goes 2 past it: in "a\r\nb\r\nc" two lines lead to
    // offset 3, then 6. The text must have that many line ends, because npos + 2 would wrap to 1.
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines; ++i)
      at = text.find("\r\n", at) + 2;
    return at;
  }

  const std::vector<int> Columns = {Name, Value, ScoutRating, Ability, Age};
  TExportWorld World;
};

// The rows, in an order of their own, read the same as written in pieces too
// short for a second thread: the same lines in the same order.
TEST_P(LongList, TwoThreadsWriteTheBytesOfOne) {
  std::vector<std::int32_t> rows(Count);
  // Two indexes below Count can meet in the same row only if Count is a multiple of 7919, so a
  // change of Count must not make it one.
  for (std::size_t i = 0; i < Count; ++i)
    rows[i] = static_cast<std::int32_t>((i * 7919) % Count); // 7919 is prime: every row once
  const std::string whole = Write(rows);

  std::string pieces;
  // Each piece comes with its own header, which is cut from all but the first. The table's lines
  // still match, because widths come from the whole list and not from the rows of a piece.
  for (std::size_t begin = 0; begin < Count; begin += 1000) {
    const std::size_t end = std::min(begin + 1000, Count);
    const std::string piece = Write({rows.begin() + begin, rows.begin() + end});
    pieces += begin == 0 ? piece : piece.substr(AfterLines(piece, HeaderLines()));
  }
  EXPECT_EQ(whole.size(), pieces.size());
  // EXPECT_EQ would print both long texts on a mismatch.
  EXPECT_TRUE(whole == pieces) << "the long list's bytes differ from the pieces'";
}

// An output that fails midway (a full disk) stops both threads: the error
// comes through, and nothing waits for ever.
TEST_P(LongList, AnOutputThatFailsMidwayStopsBothThreads) {
  class TFailingOutput final : public TOutput {
  public:
    void Write(std::string_view bytes) override {
      // The bytes are counted before the check, so the call that passes 100000 fails and so does
      // each later one. The list's text has to be longer than that, or nothing would be thrown.
      Taken += bytes.size();
      if (Taken > 100000)
        throw std::runtime_error("disk full");
    }
    std::size_t Taken = 0;
  };
  std::vector<std::int32_t> rows(Count);
  std::iota(rows.begin(), rows.end(), 0);
  TFailingOutput out;
  // WriteList runs without ReplaceFile here, so the output's own std::runtime_error must arrive. A
  // thread left waiting would hang the test rather than fail it.
  EXPECT_THROW(MakeWriter(GetParam(), World.Contents, Columns, rows)->WriteList(out),
               std::runtime_error);
}

// The text table's widths over a long list come from both halves of it.
class LongTable : public LongList {};

TEST_P(LongTable, MeasuresTheWholeList) {
  const std::string table = Write({0});
  // After the banner, its blank line and the captions comes the separator line, blank but for its
  // bars, so the position of the bars gives the widths. Only row 0 is written, and the widest
  // texts belong to the last person.
  const std::size_t separator = AfterLines(table, 3);
  const std::string line = table.substr(separator, table.find("\r\n", separator) - separator);
  const std::string name = Widest + ", F" + std::to_string(Count - 1);
  EXPECT_EQ(line.substr(0, name.size() + 3), std::string(name.size() + 1, ' ') + "| ");
  const std::size_t value = name.size() + 3;
  EXPECT_EQ(line.substr(value, 11 + 2), std::string(11, ' ') + "| ") << "\"-123456789\" + 1";
}

INSTANTIATE_TEST_SUITE_P(Formats, LongList, ::testing::Values(TTextFormat::Csv, TTextFormat::Txt),
                         [](const auto &info) {
                           return info.param == TTextFormat::Csv ? std::string("Csv")
                                                                 : std::string("Txt");
                         });
// A CSV has no widths to measure, so only the table runs. The tests of LongList are not repeated
// for LongTable, since GoogleTest ties them to the fixture they were declared with.
INSTANTIATE_TEST_SUITE_P(Txt, LongTable, ::testing::Values(TTextFormat::Txt));

} // namespace
} // namespace talvoran::testing
