/*
 * Prepares one reader per column and turns number cells into digits. Measuring and appending share
 * Digits, so a measured length equals what is later appended.
 */
#include "list_cells.h"

#include <charconv>
#include <iterator>

namespace talvoran {

namespace {

// The decimal digits of a cell's number, "-2147483648" at the longest.
struct TDigits {
  // A sign and ten digits fill it exactly; there is no terminating null, so Text must be used with
  // Length.
  char Text[11];
  std::size_t Length;
};

TDigits Digits(std::int32_t number) {
  TDigits digits;
  digits.Length = static_cast<std::size_t>(
      std::to_chars(std::begin(digits.Text), std::end(digits.Text), number).ptr - digits.Text);
  return digits;
}

} // namespace

TListCells::TListCells(const TListContents &contents, std::span<const int> columns)
    : Contents(contents), Columns(columns) {
  // Readers stays parallel to Columns; an empty reader marks a text column.
  for (const int column : columns)
    Readers.push_back(contents.NumberReader(column));
}

std::size_t TListCells::TextLength(std::optional<std::int32_t> number) {
  return number ? Digits(*number).Length : 0;
}

void TListCells::AppendText(std::optional<std::int32_t> number, std::string &out) {
  if (number) {
    const TDigits digits = Digits(*number);
    out.append(digits.Text, digits.Length);
  }
}

} // namespace talvoran
