// make-sample-save: writes a generated saved game for trying the program out,
// for the tests and for the benchmarks.
//
//   make-sample-save OUT.sav [--size small|full] [--seed N] [--plain]
//                            [--contract-header-entries N] [--months-later M]
//
// --months-later M writes the same world as it stands M months (1 to 60)
// later in one career of the game.
//
// Exit status: 0 written, 1 the file could not be written, 2 usage error.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/program.h"
#include "platform/utf8_path.h"
#include "sample/save_writer.h"
#include "sample/world_evolution.h"
#include "sample/world_generator.h"

namespace {

using namespace talvoran::sample;

// Printed through "%.*s" with an explicit length, because a string_view does not promise a
// terminating zero.
constexpr std::string_view Usage =
    "usage: make-sample-save OUT.sav [--size small|full] [--seed N] [--plain]\n"
    "                        [--contract-header-entries N] [--months-later M]\n";

// The defaults are what a command line with just a file name gets. MonthsLater 0 means the world
// is written as generated; the option itself cannot ask for 0, since it accepts 1 and up.
struct TArguments {
  bool Help = false;
  std::string Output;
  TSampleSize Size = TSampleSize::Full;
  std::uint64_t Seed = 1;
  int MonthsLater = 0;
  TSaveOptions Options;
};

// The whole text must be one number. from_chars stops at the first character it cannot use, so
// "12x" leaves end before the x and fails. Empty text, a leading space or "+", a value too large
// for T, and "-1" for an unsigned T fail too.
template <typename T> std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Returns the arguments, or nullopt after printing what is wrong.
std::optional<TArguments> Parse(const std::vector<std::string_view> &args) {
  TArguments result;
  // The nullopt converts to Parse's return type, so each error is a single "return fail(...)".
  const auto fail = [](const std::string &message) {
    std::fprintf(stderr, "make-sample-save: %s\n%.*s", message.c_str(),
                 static_cast<int>(Usage.size()), Usage.data());
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // This checks just that another argument exists, not what it looks like: "--seed --plain"
    // takes "--plain" as the seed, and Number then rejects it.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help") {
      // Returning here skips the rest of the line, including the check for an output file. A
      // mistake in an earlier argument is still reported first.
      result.Help = true;
      return result;
    } else if (arg == "--plain") {
      result.Options.Encoded = false;
    } else if (arg == "--size" || arg == "--seed" || arg == "--contract-header-entries" ||
               arg == "--months-later") {
      if (!hasValue)
        return fail(std::string(arg) + " needs a value");
      // Stepping i here keeps the loop from reading the value again as an option or a file name.
      const std::string_view value = args[++i];
      if (arg == "--size") {
        const auto size = ParseSampleSize(value);
        if (!size)
          return fail("--size must be small or full, not \"" + std::string(value) + "\"");
        result.Size = *size;
      } else if (arg == "--seed") {
        const auto seed = Number<std::uint64_t>(value);
        if (!seed)
          return fail("--seed needs a whole number of 0 or more, not \"" + std::string(value) +
                      "\"");
        result.Seed = *seed;
      } else if (arg == "--months-later") {
        const auto months = Number<int>(value);
        if (!months || *months < 1 || *months > MaxMonthsLater)
          return fail("--months-later needs a number from 1 to " + std::to_string(MaxMonthsLater) +
                      ", not \"" + std::string(value) + "\"");
        result.MonthsLater = *months;
      } else {
        // Real files keep the header short; a thousand entries is plenty.
        const auto entries = Number<std::int32_t>(value);
        if (!entries || *entries < 0 || *entries > 1000)
          return fail("--contract-header-entries needs a number from 0 to 1000, not \"" +
                      std::string(value) + "\"");
        result.Options.ContractHeaderEntries = *entries;
      }
    } else if (arg.starts_with("-") && arg.size() > 1) {
      return fail("unknown option " + std::string(arg));
    } else if (result.Output.empty()) {
      // A lone "-" also gets here and is taken as a file name. An empty argument leaves Output
      // empty, so a later name can still fill it, and without one the check after the loop fails.
      result.Output = arg;
    } else {
      return fail("more than one output file given");
    }
  }
  if (result.Output.empty())
    return fail("no output file given");
  return result;
}

} // namespace

int main(int argc, char **argv) {
  const talvoran::platform::TStandardStreams streams;
  const std::vector<std::string> utf8Args = talvoran::platform::Utf8Arguments(argc, argv);
  // The views point into the strings of utf8Args, which must therefore outlive args. Parse copies
  // the file name into its result.
  const std::vector<std::string_view> args(utf8Args.begin(), utf8Args.end());
  const auto parsed = Parse(args);
  if (!parsed)
    return 2;
  if (parsed->Help) {
    std::printf("%.*s", static_cast<int>(Usage.size()), Usage.data());
    return 0;
  }
  // A std::exception from generating, evolving or writing ends in status 1, with its text on
  // stderr.
  try {
    TWorld world = GenerateWorld(parsed->Size, parsed->Seed);
    // The same seed goes to both steps, so one --seed value drives the base world and what happens
    // in it afterwards.
    if (parsed->MonthsLater > 0)
      world = EvolveWorld(std::move(world), parsed->MonthsLater, parsed->Seed);
    // The save is complete in memory before the output path is used, so an exception while
    // building it does not leave a partial file.
    const auto bytes = WriteSave(world, parsed->Options);
    WriteBytesFile(talvoran::PathFromUtf8(parsed->Output), bytes);
    // Reached after the write returned without an exception. The counts are those of the evolved
    // world when months were asked for.
    std::printf("%s: %zu nations, %zu divisions, %zu clubs, %zu first names, %zu second names, "
                "%zu common names, %zu players, %zu non-players, %zu staff, %zu contracts "
                "(%s, %zu bytes)\n",
                parsed->Output.c_str(), world.Nations.size(), world.Divisions.size(),
                world.Clubs.size(), world.FirstNames.size(), world.SecondNames.size(),
                world.CommonNames.size(), world.Players.size(), world.NonPlayers.size(),
                world.Staffs.size(), world.Contracts.size(),
                parsed->Options.Encoded ? "encoded" : "plain", bytes.size());
    return 0;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "make-sample-save: %s\n", error.what());
    return 1;
  }
}
