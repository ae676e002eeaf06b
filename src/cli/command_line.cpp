/*
 * Turns a command's arguments into handler calls and leftover positional texts. A command
 * registers its flags first; Parse then looks each one up and runs its handler at once, so
 * whatever a handler captured by reference must still be alive. AddFlag and AddPath wrap their
 * handlers to fit the one form that takes a text. A malformed argument ends the walk with
 * TUsageError after earlier handlers have already run.
 */
#include "command_line.h"

#include <charconv>

#include "cli_errors.h"
#include "platform/utf8_path.h"

namespace talvoran::cli {

void TCommandLine::AddFlag(std::string name, std::function<void()> apply) {
  Options[std::move(name)] = {false, [apply = std::move(apply)](std::string_view) { apply(); }};
}

void TCommandLine::AddValue(std::string name, std::function<void(std::string_view)> apply) {
  Options[std::move(name)] = {true, std::move(apply)};
}

void TCommandLine::AddPath(std::string name,
                           std::function<void(const std::filesystem::path &)> apply) {
  // Built before name is moved from on the next line; the handler keeps its own copy for its
  // messages.
  const std::string flag = "--" + name;
  AddValue(std::move(name), [flag, apply = std::move(apply)](std::string_view value) {
    if (value.empty())
      throw TUsageError(flag + " needs a path");
    std::filesystem::path path;
    try {
      path = PathFromUtf8(value);
    } catch (const std::system_error &) {
      throw TUsageError(flag + ": the path is not UTF-8");
    }
    apply(path);
  });
}

std::vector<std::string> TCommandLine::Parse(std::span<const std::string> args) const {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      // A lone "-" passes as positional, while "-x" is refused.
      if (arg.size() > 1 && arg.front() == '-')
        throw TUsageError("unknown option " + std::string(arg));
      positional.emplace_back(arg);
      continue;
    }
    // Without "=" this is npos, and substr then takes the whole argument as the name. Only the
    // first "=" splits, so "--note=a=b" carries the value "a=b".
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto option = Options.find(name.substr(2));
    if (option == Options.end())
      throw TUsageError("unknown option " + std::string(name));
    if (!option->second.TakesValue) {
      if (equals != std::string_view::npos)
        throw TUsageError(std::string(name) + " takes no value");
      option->second.Apply({});
    } else if (equals != std::string_view::npos) {
      option->second.Apply(arg.substr(equals + 1));
    } else {
      if (i + 1 >= args.size())
        throw TUsageError(std::string(name) + " needs a value");
      // The next argument is taken whatever it looks like, so "--staff-index -5" hands over "-5";
      // the increment keeps the loop from reading it again.
      option->second.Apply(args[++i]);
    }
  }
  return positional;
}

bool HelpRequested(std::span<const std::string> args) {
  for (const std::string &arg : args)
    if (arg == "--help")
      return true;
  return false;
}

std::int32_t ParseWholeNumber(std::string_view flag, std::string_view text, TValueRange range) {
  std::int64_t value = 0;
  const char *end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  const std::string quoted = std::string(flag) + ": '" + std::string(text) + "'";
  // from_chars accepts no "+" and no leading blank, and "12x" stops before the end. A number of
  // twenty nines is read to its end, so it falls through to the range message below.
  if (text.empty() || error == std::errc::invalid_argument || stop != end)
    throw TUsageError(quoted + " is not a whole number");
  if (error == std::errc::result_out_of_range || value < range.Lowest || value > range.Highest)
    throw TUsageError(quoted + " is outside " + std::to_string(range.Lowest) + ".." +
                      std::to_string(range.Highest));
  return static_cast<std::int32_t>(value);
}

std::string SavePath(const std::vector<std::string> &positional) {
  if (positional.empty())
    throw TUsageError("no saved game given");
  if (positional.size() > 1)
    throw TUsageError("unexpected argument " + positional[1]);
  return positional.front();
}

} // namespace talvoran::cli
