/*
 * Turns problems in a user's file into one readable line. JsonSyntaxError converts the parser's
 * byte position to a line and column and its message to plainer words; Text then joins file, place
 * and reason. JsonPointer builds a path to a value from its keys.
 */
#include "user_file_error.h"

#include <algorithm>
#include <array>

namespace talvoran {

namespace {

// The parser's words (nlohmann/json's "syntax error while parsing object key
// - unexpected '}'; expected string literal") as what the user must write
// there, most telling first.
struct TReasonWords {
  std::string_view Found;
  std::string_view Reason;
};
// The first match wins, so order matters: "unexpected end of input" contains "expected end of
// input", and "while parsing object" is the start of the two longer object phrases, so the more
// specific text must come earlier.
constexpr std::array<TReasonWords, 10> Reasons = {{
    {"ill-formed UTF-8", "the text is not UTF-8"},
    {"unexpected end of input", "the file ends before the JSON text does"},
    {"expected end of input", "nothing may follow the JSON text"},
    {"invalid string", "a text in double quotes is not closed, or holds a line break or a "
                       "backslash it should not"},
    {"invalid number", "a number is written wrongly"},
    {"while parsing object key", "a key in double quotes was expected"},
    {"while parsing object separator", "a colon was expected"},
    {"while parsing object", "a comma or a closing brace was expected"},
    {"while parsing array", "a comma or a closing bracket was expected"},
    {"while parsing value", "a value was expected"},
}};

bool ContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// A line number takes precedence over Where; with neither, the reason follows the file name
// directly.
std::string TUserFileError::Text() const {
  std::string text = File + ": ";
  if (Line > 0)
    text += "line " + std::to_string(Line) + ", column " + std::to_string(Column) + ": ";
  else if (!Where.empty())
    text += Where + ": ";
  return text + Reason;
}

TUserFileError JsonSyntaxError(std::string file, std::string_view text, std::size_t byte,
                               std::string_view message) {
  TUserFileError error;
  error.File = std::move(file);
  // The offending byte, or the end of the text.
  const std::size_t at = std::min(byte == 0 ? 0 : byte - 1, text.size());
  const std::string_view before = text.substr(0, at);
  error.Line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  const std::string_view line = before.substr(lineStart);
  // Continuation bytes are left out so that a multi-byte character advances the column by one.
  error.Column =
      1 + static_cast<int>(line.size() - std::count_if(line.begin(), line.end(), ContinuationByte));
  error.Reason = "not JSON";
  for (const TReasonWords &words : Reasons)
    if (message.find(words.Found) != std::string_view::npos) {
      error.Reason = words.Reason;
      break;
    }
  return error;
}

// Escaping goes character by character, so an inserted "~" is not escaped again: "a/b" and "c"
// give "/a~1b/c". No parts give an empty pointer.
std::string JsonPointer(std::initializer_list<std::string_view> parts) {
  std::string pointer;
  for (const std::string_view part : parts) {
    pointer += '/';
    for (const char c : part) {
      if (c == '~')
        pointer += "~0";
      else if (c == '/')
        pointer += "~1";
      else
        pointer += c;
    }
  }
  return pointer;
}

} // namespace talvoran
