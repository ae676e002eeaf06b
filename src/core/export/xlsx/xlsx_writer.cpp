/*
 * Builds the workbook with libxlsxwriter in a scratch file and copies the bytes to the output once
 * the library has closed it. WriteWorkbook first places the list columns on the sheet, then writes
 * widths and captions, and last the rows from top to bottom, as the library's constant-memory mode
 * requires. TListCells hands over each cell as a number or a text, and the column decides whether
 * it is stored with a format, as a date or as a string. Library errors become exceptions through
 * Check and Fail, and the scratch file and the workbook are released by their destructors.
 */
#include "export/xlsx/xlsx_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "details/attribute_scale.h"
#include "export/export_error.h"
#include "export/list_cells.h"
#include "platform/utf8_path.h"
#include "results/columns.h"
#include "text/ansi.h"
#include "text/value_text.h"

namespace talvoran {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxSheetName = 31;
constexpr std::string_view DefaultSheetName = "Player Search";
constexpr std::string_view ClassCaption = "Scout Rating Class";
constexpr int ClassWidth = 50;               // pixels
constexpr std::uint8_t LocaleShortDate = 14; // the reader's own short date
constexpr int FirstDateYear = 1900;          // a sheet's dates start here
constexpr std::size_t CopyBlock = 64 * 1024;

[[noreturn]] void Fail(const std::string &reason) {
  throw TExportError("Cannot write the workbook: " + reason,
                     std::make_error_code(std::errc::io_error));
}

void Check(lxw_error error) {
  if (error != LXW_NO_ERROR)
    Fail(lxw_strerror(error));
}

// A file in the temporary folder, removed when the writing is over.
class TScratchFile {
public:
  // Only picks a name; the library creates the file. Two random numbers make it unlikely that two
  // exports running at once share one.
  TScratchFile() {
    std::random_device device;
    const std::string name =
        "talvoran-" + std::to_string(device()) + "-" + std::to_string(device()) + ".xlsx";
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error)
      Fail("no temporary folder (" + error.message() + ")");
    Path = folder / name;
  }
  ~TScratchFile() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    fs::remove(Path, ignored);
  }
  TScratchFile(const TScratchFile &) = delete;
  TScratchFile &operator=(const TScratchFile &) = delete;

  fs::path Path;
};

// The library's workbook, freed without writing when the writing fails
// before Close.
class TWorkbook {
public:
  explicit TWorkbook(const fs::path &path) {
    lxw_workbook_options options{};
    // Rows go to a temporary file as they are written, so a list of any
    // length takes the memory of one row.
    options.constant_memory = LXW_TRUE;
    const std::string name = PathToUtf8(path);
    Book = workbook_new_opt(name.c_str(), &options);
    if (Book == nullptr)
      Fail("the spreadsheet library could not start one");
  }
  ~TWorkbook() {
    if (Book != nullptr)
      lxw_workbook_free(Book);
  }
  TWorkbook(const TWorkbook &) = delete;
  TWorkbook &operator=(const TWorkbook &) = delete;

  lxw_workbook *operator->() const { return Book; }
  lxw_workbook *Get() const { return Book; }
  void Close() {
    // workbook_close frees the workbook even when it reports an error, so Book is cleared first;
    // otherwise the destructor would free it a second time.
    lxw_workbook *book = Book;
    Book = nullptr;
    Check(workbook_close(book));
  }

private:
  lxw_workbook *Book = nullptr;
};

// Sheet names may not hold []:*?/\ nor begin or end with an apostrophe, and
// take 31 characters; a windows-1252 byte is one character.
std::string SheetName(std::string_view title) {
  // Cut while a byte is still a character, since cutting the UTF-8 text could split one. The
  // apostrophes are trimmed after the cut, which may itself leave one at the end.
  std::string name(title.substr(0, MaxSheetName));
  // Replaced rather than dropped, so "Left/Right?" becomes "Left_Right_".
  for (char &c : name)
    if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos)
      c = '_';
  while (!name.empty() && name.front() == '\'')
    name.erase(0, 1);
  while (!name.empty() && name.back() == '\'')
    name.pop_back();
  // A title that was empty or held only apostrophes gets the default name, as a sheet cannot have
  // an empty one.
  return name.empty() ? std::string(DefaultSheetName) : Windows1252ToUtf8(name);
}

// The class code of a rating text "87.45 % (DM)"; empty for "(?)".
std::string_view ClassCode(std::string_view ratingText) {
  // In "87.45 % (DM)" the last bracket is at 8 and the size is 12, so 12 - 8 - 2 = 2 characters
  // from 9 on give "DM". The closing bracket checked below keeps that subtraction from going under
  // zero.
  const std::size_t open = ratingText.rfind('(');
  if (open == std::string_view::npos || !ratingText.ends_with(')'))
    return {};
  const std::string_view code = ratingText.substr(open + 1, ratingText.size() - open - 2);
  return code == "?" ? std::string_view() : code;
}

bool IsMoney(int column) {
  using namespace column;
  return column == Value || column == Wage || column == ManagerJobRel || column == MinFeeRel ||
         column == NonPlayRel || column == NonPromotionRel || column == RelegationRel;
}

bool OnAttributeScale(int column) {
  using namespace column;
  static constexpr std::array<int, 50> Attributes = {
      Acceleration,    Adaptability,  Aggression,  Agility,   Ambition,      Anticipation,
      Balance,         Bravery,       Consistency, Corners,   Creativity,    Crossing,
      Decisions,       Determination, Dirtiness,   Dribbling, Finishing,     Flair,
      Handling,        Heading,       ImpMatches,  Influence, InjuryProne,   Jumping,
      LeftFoot,        LongShots,     Loyality,    Marking,   NatFitness,    OffTheBall,
      OneOnOnes,       Pace,          Passing,     Penalties, Positioning,   Pressure,
      Professionalism, Reflexes,      RightFoot,   SetPieces, Sportsmanship, Stamina,
      Strength,        Tackling,      Teamwork,    Technique, Temperament,   ThrowIns,
      Versatility,     WorkRate};
  return std::find(Attributes.begin(), Attributes.end(), column) != Attributes.end();
}

// The formats every sheet uses, made once per workbook (the library owns them).
struct TFormats {
  // The pointers are valid only as long as the workbook, so they must not be used after Close.
  explicit TFormats(lxw_workbook *book) {
    Header = workbook_add_format(book);
    format_set_bold(Header);
    Date = workbook_add_format(book);
    format_set_num_format_index(Date, LocaleShortDate);
    Rating = workbook_add_format(book);
    format_set_num_format(Rating, "0.00");
    Money = workbook_add_format(book);
    format_set_num_format(Money, "#,##0");
    // Value 1 goes to index 0 and value 20 to index 19. The dereference relies on AttributeShade
    // having a shade for each of these values.
    for (int value = 1; value <= 20; ++value) {
      const TAttributeShade shade = *AttributeShade(value);
      lxw_format *format = workbook_add_format(book);
      format_set_bg_color(format, shade.Background);
      // The library reads 0 as "no colour"; black has a code of its own.
      format_set_font_color(format, shade.Text == 0 ? lxw_color_t{LXW_COLOR_BLACK} : shade.Text);
      if (shade.Bold)
        format_set_bold(format);
      Attribute[static_cast<std::size_t>(value - 1)] = format;
    }
  }

  lxw_format *Header;
  lxw_format *Date;
  lxw_format *Rating;
  lxw_format *Money;
  std::array<lxw_format *, 20> Attribute{};
};

void CopyInto(TOutput &output, const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    Fail("the finished workbook could not be read back");
  std::string block(CopyBlock, '\0');
  // The last read usually comes up short and ends the loop, but its bytes are still written:
  // 150,000 bytes arrive as 65,536, 65,536 and 18,928. When the size is a multiple of the block, a
  // final read of 0 bytes is skipped.
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > 0)
      output.Write(std::string_view(block.data(), got));
  }
  // The loop also stops on a read error; only the end-of-file flag tells a complete copy from a
  // broken one.
  if (!in.eof())
    Fail("the finished workbook could not be read back");
}

} // namespace

TXlsxWriter::TXlsxWriter(const TListContents &contents, std::vector<int> columns,
                         std::vector<std::int32_t> rows)
    : Contents(contents), Columns(std::move(columns)), Rows(std::move(rows)) {
  // Checked here so that WriteWorkbook can look up columns and list entries without checking
  // again.
  for (const int column : Columns)
    if (column < 0 || column >= ColumnCount)
      throw std::out_of_range("workbook export: no column " + std::to_string(column));
  const auto count = static_cast<std::int64_t>(contents.List().size());
  for (const std::int32_t row : Rows)
    if (row < 0 || row >= count)
      throw std::out_of_range("workbook export: no list entry " + std::to_string(row));
}

void TXlsxWriter::WriteWorkbook(TOutput &output, std::string_view title,
                                const std::vector<int> &widths) {
  // The header takes one row, so 1,048,575 list rows still fit and 1,048,576 are refused, before
  // any file is made.
  if (static_cast<std::int64_t>(Rows.size()) + 1 > XlsxMaxRows)
    Fail("a sheet holds at most " + std::to_string(XlsxMaxRows - 1) + " rows, the list has " +
         std::to_string(Rows.size()));
  // Declared outside the block so that it outlives the workbook: the file is closed first, then
  // copied, and removed last.
  const TScratchFile scratch;
  {
    TWorkbook book(scratch.Path);
    const TFormats formats(book.Get());
    lxw_worksheet *sheet = workbook_add_worksheet(book.Get(), SheetName(title).c_str());
    if (sheet == nullptr)
      Fail("the sheet could not be added");

    // Where each list column starts on the sheet: "Scout Rating" takes two.
    std::vector<lxw_col_t> at(Columns.size());
    lxw_col_t next = 0;
    // With "Scout Rating" second of three columns, at becomes 0, 1, 3 and next ends at 4, the
    // number of sheet columns used. From here on, sheet positions come from at, not from the list
    // index.
    for (std::size_t i = 0; i < Columns.size(); ++i) {
      at[i] = next;
      next += Columns[i] == column::ScoutRating ? 2 : 1;
    }

    std::string text;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
      const TColumnInfo &info = Column(Columns[i]);
      // The fallback works per column: a missing, zero or negative width takes the column's
      // default.
      const int width = i < widths.size() && widths[i] > 0 ? widths[i] : info.DefaultWidth;
      Check(worksheet_set_column_pixels(sheet, at[i], at[i], static_cast<std::uint32_t>(width),
                                        nullptr));
      text = Windows1252ToUtf8(info.Caption);
      Check(worksheet_write_string(sheet, 0, at[i], text.c_str(), formats.Header));
      if (Columns[i] == column::ScoutRating) {
        Check(worksheet_set_column_pixels(sheet, at[i] + 1, at[i] + 1, ClassWidth, nullptr));
        Check(worksheet_write_string(sheet, 0, at[i] + 1, std::string(ClassCaption).c_str(),
                                     formats.Header));
      }
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // The filter covers the header in row 0 and the list rows 1 to Rows.size(). Without columns
    // next - 1 would wrap around, so no filter is set.
    if (next > 0)
      Check(worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(Rows.size()), next - 1));

    // Worked out once per column, so that the cell callback does not search the column lists for
    // every cell.
    std::vector<lxw_format *> numberFormat(Columns.size(), nullptr);
    std::vector<bool> attribute(Columns.size(), false);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
      attribute[i] = OnAttributeScale(Columns[i]);
      if (IsMoney(Columns[i]))
        numberFormat[i] = formats.Money;
    }

    TListCells cells(Contents, Columns);
    lxw_row_t row = 0;
    // The cell callbacks get only an index and a value; the text one reaches the person's dates
    // and rating through this pointer.
    const TStaffRecord *current = nullptr;
    const auto writeText = [&](lxw_col_t col, std::string_view bytes) {
      // Leaves the sheet cell empty instead of storing an empty string.
      if (bytes.empty())
        return;
      text.clear();
      AppendWindows1252AsUtf8(bytes, text);
      Check(worksheet_write_string(sheet, row, col, text.c_str(), nullptr));
    };
    const auto writeDate = [&](lxw_col_t col, const TGameDate &date, std::string_view shown) {
      const TCalendarDay day = GameDateToCalendar(date);
      if (day.Year < FirstDateYear)
        return writeText(col, shown);
      lxw_datetime when{day.Year, day.Month, day.Day, 0, 0, 0};
      Check(worksheet_write_datetime(sheet, row, col, &when, formats.Date));
    };
    cells.ForEachRow(Rows, [&](const TStaffRecord &person) {
      // Raised before the cells are written, so the first person lands in row 1, below the header.
      // Rows may only go up, because constant-memory mode cannot return to an earlier one.
      ++row;
      current = &person;
      cells.ForEachCell(
          person,
          [&](std::size_t i, std::optional<std::int32_t> number) {
            if (!number)
              return;
            lxw_format *format = numberFormat[i];
            // Besides choosing the shade, the range test guards the array index. An attribute
            // outside 1 to 20 is still written, but unshaded.
            if (attribute[i] && *number >= 1 && *number <= 20)
              format = formats.Attribute[static_cast<std::size_t>(*number - 1)];
            Check(worksheet_write_number(sheet, row, at[i], *number, format));
          },
          [&](std::size_t i, std::string_view shown) {
            switch (Columns[i]) {
            case column::ScoutRating:
              // Someone without player data gets neither a rating nor a class, so both sheet cells
              // stay empty.
              if (current->Player) {
                // The number comes from the list contents, not from the shown text, which serves
                // only for the class code.
                Check(worksheet_write_number(sheet, row, at[i], Contents.ScoutRating(*current),
                                             formats.Rating));
                writeText(at[i] + 1, ClassCode(shown));
              }
              return;
            case column::DateOfBirth:
              return writeDate(at[i], current->DateOfBirth, shown);
            case column::ContractExp:
              // An empty text means the list shows no expiry, so the record's date must not appear
              // on the sheet either.
              if (!shown.empty())
                writeDate(at[i], current->ContractExpiry, shown);
              return;
            default:
              return writeText(at[i], shown);
            }
          });
    });
    // Has to be called explicitly: the library puts the .xlsx file together only on closing, and
    // the destructor would just discard the workbook.
    book.Close();
  }
  // The output receives its first byte only here, so a failure while building the workbook leaves
  // it untouched.
  CopyInto(output, scratch.Path);
}

} // namespace talvoran
