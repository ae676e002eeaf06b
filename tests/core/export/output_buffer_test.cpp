#include "export/output_buffer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace talvoran::testing {
namespace {

constexpr std::size_t Block = TOutputBuffer::BlockSize;

// Keeps every piece the output is handed, as it was handed.
class TPieces final : public TOutput {
public:
  void Write(std::string_view bytes) override { Pieces.emplace_back(bytes); }
  std::string All() const {
    std::string all;
    for (const std::string &piece : Pieces)
      all += piece;
    return all;
  }
  std::vector<std::string> Pieces;
};

// Every kind of write, each placed where it meets the end of a block.
TEST(OutputBuffer, PassesEveryByteOnInOrderAcrossBlocks) {
  TPieces output;
  TOutputBuffer buffer(output);
  std::string expected;
  const auto write = [&](std::string_view bytes) {
    buffer.Write(bytes);
    expected += bytes;
  };

  write(std::string(Block - 10, 'a'));
  write("0123456789AB"); // two bytes too many for the block
  write(std::string(Block - 12 - 5, 'b'));
  buffer.WriteNumber(std::numeric_limits<std::int64_t>::min()); // 20 characters, 5 left
  expected += "-9223372036854775808";
  buffer.WriteNumber(0);
  buffer.WriteNumber(-7);
  buffer.WriteNumber(1250000);
  expected += "0-71250000";
  buffer.Write(';');
  expected += ';';
  buffer.WriteSpaces(Block + 3);
  expected += std::string(Block + 3, ' ');
  write(std::string(3 * Block, 'z')); // larger than a block
  write("end");
  buffer.Flush();

  EXPECT_EQ(output.All(), expected);
}

// The output is called once per block, not once per piece.
TEST(OutputBuffer, HandsOnWholeBlocksAndTheRestAtFlush) {
  TPieces output;
  TOutputBuffer buffer(output);
  for (std::size_t i = 0; i < 2 * Block + 100; ++i)
    buffer.Write('x');
  ASSERT_EQ(output.Pieces.size(), 2u);
  EXPECT_EQ(output.Pieces[0].size(), Block);
  EXPECT_EQ(output.Pieces[1].size(), Block);

  buffer.Flush();
  buffer.Flush(); // nothing left: no empty piece
  ASSERT_EQ(output.Pieces.size(), 3u);
  EXPECT_EQ(output.Pieces[2], std::string(100, 'x'));
}

} // namespace
} // namespace talvoran::testing
