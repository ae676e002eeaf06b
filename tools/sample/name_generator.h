// Invented but believable names for the sample world: people, nations and
// towns, built from the syllables of a handful of made-up language styles.
// Texts are windows-1252 bytes; accented letters (é, ö, ñ, ç, å, š ...) are
// single bytes, many of them 129 or above. Each generator call returns a name
// not returned before for the same kind.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "sample/random.h"

namespace talvoran::sample {

struct TNationName {
  std::string ShortName;   // fits 26 bytes
  std::string Nationality; // fits 26 bytes
};

class TNameGenerator {
public:
  explicit TNameGenerator(std::uint64_t seed) : Random(seed) {}

  // `style` chooses the language style (any number, taken modulo the styles).
  std::string FirstName(int style);
  std::string SecondName(int style);
  std::string CommonName(int style); // a one-word nickname
  std::string Town(int style);
  TNationName Nation(int style);

  static int StyleCount();

private:
  template <typename Make>
  std::string Unique(std::unordered_set<std::string> &seen, std::size_t limit, Make make);

  TRandom Random;
  std::unordered_set<std::string> FirstSeen, SecondSeen, CommonSeen, TownSeen, NationSeen;
};

// Upper-cases the first letter (ASCII and the windows-1252 accented letters).
std::string Capitalised(std::string text);

} // namespace talvoran::sample
