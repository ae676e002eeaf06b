// Compact JSON written piece by piece, for documents too long to build in
// memory first: a list is written one row at a time, each row on a line of
// its own, so a file of 100,000 rows can be read line by line and still
// parses as one document. Texts and numbers look exactly as nlohmann/json's
// dump() writes them (no blanks; UTF-8 as it is, only quotes, backslashes
// and control characters escaped), so a streamed row reads the same as one
// built with nlohmann.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "export/output_buffer.h"

namespace talvoran::cli {

// A UTF-8 text as a JSON string, quotes included.
void WriteJsonString(TOutputBuffer &out, std::string_view utf8);
// A windows-1252 text as a JSON string; scratch is reused for its UTF-8 form.
void WriteJsonString1252(TOutputBuffer &out, std::string_view text, std::string &scratch);
// "name": as the key of an object's member.
void WriteJsonKey(TOutputBuffer &out, std::string_view utf8);
template <std::integral TInteger> void WriteJsonNumber(TOutputBuffer &out, TInteger value) {
  out.WriteNumber(value);
}
// As nlohmann writes a double: the shortest text that reads back as the
// same number, "75.0" for a whole one, null for NaN and infinity.
void WriteJsonNumber(TOutputBuffer &out, double value);

// The rows of a JSON array, one per line: "[", then each row after "\n" (the
// first) or ",\n" (the others), then "\n]"; "[]" when there are none.
class TJsonRows {
public:
  // Writes the "[".
  explicit TJsonRows(TOutputBuffer &out);
  // Call before writing each row.
  void NextRow();
  // Writes the "]"; call once, after the last row.
  void Close();

private:
  TOutputBuffer &Out;
  bool Empty = true;
};

} // namespace talvoran::cli
