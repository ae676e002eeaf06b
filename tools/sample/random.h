// A small deterministic random source for the sample generator. The standard
// distributions may differ between library implementations, so the ranges are
// computed here: the same seed gives the same world, and so the same file,
// with every compiler.
#pragma once

#include <cstdint>
#include <span>

namespace talvoran::sample {

class TRandom {
public:
  explicit TRandom(std::uint64_t seed) : State(seed) {}

  // splitmix64: small state, good spread, trivially reproducible.
  std::uint64_t Next() {
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // An integer in lo..hi (both included); lo <= hi.
  int Range(int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return lo + static_cast<int>(Next() % span);
  }

  // A real number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

  // True with the given probability (0..1).
  bool Chance(double probability) { return Unit() < probability; }

  // Roughly bell-shaped around the middle of lo..hi (sum of three draws).
  int Bell(int lo, int hi) {
    const int sum = Range(lo, hi) + Range(lo, hi) + Range(lo, hi);
    return (sum + 1) / 3;
  }

  template <typename T> const T &Pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(Next() % items.size())];
  }

  // An independent stream for one part of the world, so that adding draws in
  // one part does not shift every other part.
  TRandom Fork(std::uint64_t salt) { return TRandom(Next() ^ (salt * 0xD1B54A32D192ED03ULL)); }

private:
  std::uint64_t State;
};

} // namespace talvoran::sample
