// Running the built talvoran-cli on saved games written for the test: a
// temporary folder, a small hand-made world whose every output can be worked
// out by hand, and helpers to read what the tool printed.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "process_runner.h"
#include "sample/save_writer.h"
#include "sample/world.h"

namespace talvoran::clitest {

// A fresh folder, removed with everything in it at the end of the test.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir &) = delete;
  TTempDir &operator=(const TTempDir &) = delete;
  const std::filesystem::path &Path() const { return Dir; }
  std::filesystem::path operator/(const std::string &name) const { return Dir / name; }

private:
  std::filesystem::path Dir;
};

// Runs talvoran-cli with args in the C locale unless environment says
// otherwise.
TProcessResult RunCli(const std::vector<std::string> &args,
                      std::map<std::string, std::string> environment = {},
                      const std::string &stdoutPath = "");

std::string ReadBytes(const std::filesystem::path &path);

// The tool's JSON output parsed, keys in the order printed (so that comparing
// two values compares the key order too).
nlohmann::ordered_json ParseJson(const std::string &json);
// The text under key in each object of a printed JSON array, in row order.
std::vector<std::string> JsonValues(const std::string &json, const std::string &key);

// The hand-made world (texts in windows-1252; the UTF-8 forms in comments):
//   nations  0 Norland (EU), 1 \xD6sterland "Österland", 2 Norland again
//   divisions 0 "Norland Premier" (0), 1 "\xD6sterland Liga" (1)
//   clubs    0 Varnholm Athletic "Varnholm" (Norland Premier), 1 "K\xF8lby" "Kølby"
//            (Österland Liga), 2 Varnholm Rovers "Varnholm" (nation 0, no division)
//   staff    0 Jörg Åberg      club 0, Österland, midfielder CA 120, age 24
//            1 Ole Berg "Oley" club 0, Norland, goalkeeper CA 80, age 19
//            2 Coach Man       club 0, no playing data
//            3 Free Kick       no club, nation 2 and Österland, CA 60, age 33
//            4 Lars Ølsen      club 1, Norland, attacker CA 140, age 14
//            5 Rover One       club 2, Österland, CA 50, age 20
//   squads   club 0 slots 0, 3, 7: Ole, Coach, Jörg; club 1: Lars; club 2: Rover
//   contracts for Jörg, Ole and Lars (Rover has a club but no contract)
// The current date is 7.9.2004.
sample::TWorld HandWorld();
// The list names (UTF-8) of the hand-made world's two players whose names have
// letters beyond ASCII.
inline const std::string Jorg = "\u00C5berg, J\u00F6rg";
inline const std::string Lars = "\u00D8lsen, Lars";

// Writes world as name in dir and returns its path as text.
std::string WriteWorld(const TTempDir &dir, const std::string &name, const sample::TWorld &world,
                       const sample::TSaveOptions &options = {});

// A test suite sharing one copy of the hand-made world, written once in a
// folder of its own as Save; Base is the gtest fixture kind (plain or
// parameterised).
template <class Base = ::testing::Test> class THandSaveSuite : public Base {
protected:
  static void SetUpTestSuite() {
    Dir = std::make_unique<TTempDir>();
    Save = WriteWorld(*Dir, "hand.sav", HandWorld());
  }
  static void TearDownTestSuite() { Dir.reset(); }
  static inline std::unique_ptr<TTempDir> Dir;
  static inline std::string Save;
};

} // namespace talvoran::clitest
