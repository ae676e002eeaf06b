// TUserFileError: why one of the user's own files (a rating profile, a saved
// search) cannot be used, in words the user reads and with the place to mend:
//   "young.json: line 3, column 5: a value was expected"     (not JSON)
//   "p.json: /classes/1/weights (class "Wing"): unknown attribute "Speed""
//   "young.json: "max-age": expected a whole number"
//   "p.json: cannot be read: No such file or directory"      (the file as a whole)
// TUserFileResult<T> is what reading such a file gives: the value or the
// error, never both.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvoran {

struct TUserFileError {
  std::string File;  // the file as the user named it or the program shows it (UTF-8)
  int Line = 0;      // from 1 where the text itself is at fault; 0 otherwise
  int Column = 0;    // from 1, in characters; 0 with Line
  std::string Where; // inside the document: a JSON pointer, a key; may be empty
  std::string Reason;

  // "<file>: line L, column C: <reason>", "<file>: <where>: <reason>" or
  // "<file>: <reason>", one line.
  std::string Text() const;
  bool operator==(const TUserFileError &) const = default;
};

// The error for a JSON text the parser stopped in: byte is the parser's
// position (from 1, the byte it stopped at; past the end when the text ends
// too early) and message the parser's own words, which the error turns into
// the user's ("a value was expected", "a colon was expected"...).
TUserFileError JsonSyntaxError(std::string file, std::string_view text, std::size_t byte,
                               std::string_view message);

// "/classes/3/plays" from the parts "classes", "3", "plays" (with ~ and /
// escaped as a JSON pointer wants): a TUserFileError's Where.
std::string JsonPointer(std::initializer_list<std::string_view> parts);

template <typename T> class TUserFileResult {
public:
  static TUserFileResult Success(T value) {
    TUserFileResult result;
    result.Found = std::move(value);
    return result;
  }
  static TUserFileResult Failure(TUserFileError error) {
    TUserFileResult result;
    result.Fault = std::move(error);
    return result;
  }

  bool Ok() const { return Found.has_value(); }
  // Only when Ok().
  const T &Value() const & { return *Found; }
  T &&Value() && { return std::move(*Found); }
  // Only when not Ok().
  const TUserFileError &Error() const { return Fault; }

private:
  std::optional<T> Found;
  TUserFileError Fault;
};

} // namespace talvoran
