/*
 * Checks the run-length encoder by decoding its output with a separate decoder and comparing the
 * result with the input. Cases builds named inputs, each with an upper bound on the encoded size,
 * and the parameterized suite runs one test per case. The bound matters because a round trip alone
 * would also accept an encoder that wastes space. A last test covers appending to a buffer that
 * already holds bytes.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sample/random.h"
#include "sample/run_length_encoder.h"

namespace talvoran::sample {
namespace {

using Bytes = std::vector<std::byte>;

// The token rule of the block encoding, written out independently of the
// encoder: 0..128 is a literal, 129..255 repeats the next byte (b - 128)
// times. Fails the test on a token cut short.
Bytes Decode(const Bytes &encoded) {
  Bytes out;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const auto b = std::to_integer<unsigned>(encoded[i]);
    if (b <= 128) {
      out.push_back(encoded[i]);
      continue;
    }
    if (i + 1 >= encoded.size()) {
      ADD_FAILURE() << "run token at the end of the data";
      break;
    }
    // The pre-increment steps onto the value byte, so the loop does not read it again as a token.
    // For example 131, 7 adds 131 - 128 = 3 sevens.
    out.insert(out.end(), b - 128, encoded[++i]);
  }
  return out;
}

Bytes Repeat(unsigned value, std::size_t count) {
  return Bytes(count, std::byte(value));
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto &part : parts)
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

struct TCase {
  std::string Name;
  Bytes Input;
  std::size_t MaxEncodedSize; // what a sensible encoding needs at most
};

class EncoderRoundTrip : public testing::TestWithParam<TCase> {};

TEST_P(EncoderRoundTrip, DecodesToTheInputWithinItsSizeBound) {
  const auto &c = GetParam();
  const Bytes encoded = EncodeRunLength(c.Input);
  EXPECT_EQ(Decode(encoded), c.Input);
  EXPECT_LE(encoded.size(), c.MaxEncodedSize);
}

std::vector<TCase> Cases() {
  Bytes everyByte;
  for (unsigned b = 0; b < 256; ++b)
    everyByte.push_back(std::byte(b));
  Bytes noise;
  TRandom random(7);
  for (int i = 0; i < 5000; ++i)
    noise.push_back(std::byte(random.Chance(0.5) ? 0 : random.Range(0, 255)));
  // The bounds count one byte per literal and two per run token, which holds at most 255 - 128 =
  // 127 repeats. LongRunOf128 is 127 + 127 + 46, so three tokens and 6 bytes. RunsBackToBack needs
  // 2 + 4 + 2 + 1 = 9.
  return {
      {"Empty", {}, 0},
      {"LiteralZero", Repeat(0, 1), 1},
      {"LiteralHundredTwentyEight", Repeat(128, 1), 1},
      {"LoneHighBytesNeedRuns", Join({Repeat(129, 1), Repeat(200, 1), Repeat(255, 1)}), 6},
      {"HighByteBetweenLiterals", Join({Repeat(65, 1), Repeat(0xE9, 1), Repeat(66, 1)}), 4},
      {"RunOf127IsOneToken", Repeat(7, 127), 2},
      {"RunOf128IsSplit", Repeat(7, 128), 4},
      {"LongRunOfHighBytes", Repeat(0xFF, 1000), 2 * (1000 / 127 + 1)},
      {"LongRunOf128", Repeat(128, 300), 6},
      {"RunsBackToBack", Join({Repeat(1, 3), Repeat(2, 200), Repeat(129, 2), Repeat(128, 1)}), 9},
      {"EveryByteValueOnce", everyByte, 129 + 127 * 2},
      {"SparseNoise", noise, 2 * noise.size()},
  };
}

INSTANTIATE_TEST_SUITE_P(Blocks, EncoderRoundTrip, testing::ValuesIn(Cases()),
                         [](const auto &info) { return info.param.Name; });

TEST(RunLengthEncoder, AppendingContinuesAfterWhatIsThere) {
  Bytes out = Repeat(0x42, 2);
  const Bytes block = Join({Repeat(0x90, 3), Repeat(5, 1)});
  AppendRunLength(block, out);
  EXPECT_EQ(out, Join({Repeat(0x42, 2), EncodeRunLength(block)}));
}

} // namespace
} // namespace talvoran::sample
