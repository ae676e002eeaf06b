// TCommandLine: the flags one command accepts and the walk over its
// arguments. A flag is "--name" alone or, when it takes a value, followed by
// the value as the next argument or written "--name=value". Every argument
// that does not start with "--" is positional. Each flag's handler runs as
// soon as the flag is met, so a later flag overrides an earlier one.
//
// A flag that names a file is added with AddPath, the one way a path comes
// from the command line: its UTF-8 text becomes a path through the platform
// layer (platform/utf8_path.h), so "Mäkelä Ž.json" reaches the file system as
// written on every system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_criteria.h"

namespace talvoran::cli {

class TCommandLine {
public:
  void AddFlag(std::string name, std::function<void()> apply);
  void AddValue(std::string name, std::function<void(std::string_view value)> apply);
  // A flag whose value is a path; an empty value, or one that is not UTF-8,
  // is a TUsageError ("--out needs a path").
  void AddPath(std::string name, std::function<void(const std::filesystem::path &path)> apply);

  // Runs the handlers in argument order and returns the positional
  // arguments. Throws TUsageError for an unknown flag, a missing value, a
  // value given to a flag that takes none, or whatever a handler throws.
  std::vector<std::string> Parse(std::span<const std::string> args) const;

private:
  struct TOption {
    bool TakesValue;
    std::function<void(std::string_view)> Apply;
  };
  std::map<std::string, TOption, std::less<>> Options;
};

// Whether "--help" stands anywhere among the arguments.
bool HelpRequested(std::span<const std::string> args);

// A decimal whole number (an optional "-" and digits, nothing else) within
// range; otherwise TUsageError naming the flag.
std::int32_t ParseWholeNumber(std::string_view flag, std::string_view text,
                              TValueRange range = UnlimitedRange);

// The one positional argument, the saved game; TUsageError when it is
// missing or followed by others.
std::string SavePath(const std::vector<std::string> &positional);

} // namespace talvoran::cli
