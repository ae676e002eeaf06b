/*
 * Checks the stream that reads blocks from a save file, either as stored or by decoding run-length
 * tokens. A byte up to 0x80 stands for itself; a higher one is a run of its value minus 0x80,
 * repeating the byte after it. Encoded data passes through a window of at most 65536 bytes, and
 * the position inside it, including a half-used run, carries over from one read to the next until
 * a seek discards it. The tests cover single tokens, data that ends early, seeks, requests across
 * window borders, and plain and real files.
 */
#include "data/compressed_stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "save_builder.h"

namespace talvoran {
namespace {

using test::AsBytes;
using test::Encode;
using test::TBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Reads count bytes; returns what the stream delivered, trimmed to the
// returned count.
TBytes ReadBytes(TXelCompressedFileStream &stream, std::int32_t count) {
  // The filler 0xEE makes bytes that the stream did not write stand out in a failed comparison.
  TBytes out(static_cast<std::size_t>(count), 0xEE);
  const std::int32_t got = stream.Read(out.data(), count);
  out.resize(static_cast<std::size_t>(std::max(got, 0)));
  return out;
}

TEST(CompressedStream, RunCutByARequestIsFinishedByTheNextRead) {
  const auto file = AsBytes(TBytes{0x85, 0x41});
  TXelCompressedFileStream stream(file, true);

  EXPECT_THAT(ReadBytes(stream, 3), ElementsAre(0x41, 0x41, 0x41));
  // Three of the five bytes were taken, so the run byte in the window was rewritten from 0x85 to
  // 0x82: two more of 0x41 are due. The value byte stays unread until the run is used up.
  EXPECT_THAT(stream.UnreadWindow(), ElementsAre(0x82, 0x41));
  EXPECT_THAT(ReadBytes(stream, 2), ElementsAre(0x41, 0x41));
  EXPECT_TRUE(stream.UnreadWindow().empty());
}

struct TDecodeCase {
  const char *Name;
  TBytes Encoded;
  std::vector<std::int32_t> Requests;
  TBytes Decoded; // all requests' bytes in a row
};

class CompressedStreamDecode : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(CompressedStreamDecode, YieldsTheTokensBytes) {
  const auto file = AsBytes(GetParam().Encoded);
  TXelCompressedFileStream stream(file, true);
  TBytes all;
  for (const std::int32_t count : GetParam().Requests) {
    const TBytes part = ReadBytes(stream, count);
    // ReadBytes trims to the returned count, so this shows that the request was met in full and
    // not filled up with zeros.
    EXPECT_EQ(part.size(), static_cast<std::size_t>(count));
    all.insert(all.end(), part.begin(), part.end());
  }
  EXPECT_THAT(all, ElementsAreArray(GetParam().Decoded));
}

// In MixedAcrossRecords the requests of 2, 2 and 3 bytes cut the run 0x83 0x90 after its first
// byte: the reads give 01 90, then 90 90, then 80 00 00. LongRunOverThreeReads takes 50 and 50
// from a run of 127, and the last 28 are the 27 left over plus the literal 0x09.
INSTANTIATE_TEST_SUITE_P(Tokens, CompressedStreamDecode,
                         ::testing::Values(TDecodeCase{"Literal128", {0x80}, {1}, {0x80}},
                                           TDecodeCase{"RunOfOne", {0x81, 0xFF}, {1}, {0xFF}},
                                           TDecodeCase{
                                               "LiteralZero", {0x00, 0x7F}, {2}, {0x00, 0x7F}},
                                           TDecodeCase{"MixedAcrossRecords",
                                                       {0x01, 0x83, 0x90, 0x80, 0x82, 0x00},
                                                       {2, 2, 3},
                                                       {0x01, 0x90, 0x90, 0x90, 0x80, 0x00, 0x00}},
                                           TDecodeCase{"LongRunOverThreeReads",
                                                       {0xFF, 0x07, 0x09},
                                                       {50, 50, 28},
                                                       [] {
                                                         TBytes b(127, 0x07);
                                                         b.push_back(0x09);
                                                         return b;
                                                       }()}),
                         [](const auto &info) { return std::string(info.param.Name); });

struct TEarlyEndCase {
  const char *Name;
  TBytes Encoded;
  std::int32_t Request;
  TBytes Decoded;
};

class CompressedStreamEarlyEnd : public ::testing::TestWithParam<TEarlyEndCase> {};

TEST_P(CompressedStreamEarlyEnd, ReturnsWhatWasDecodedAndZeroFillsTheRest) {
  const auto file = AsBytes(GetParam().Encoded);
  TXelCompressedFileStream stream(file, true);
  // Starting from 0xEE instead of 0 proves that the zeros after the decoded bytes were written by
  // Read.
  TBytes out(static_cast<std::size_t>(GetParam().Request), 0xEE);

  EXPECT_EQ(stream.Read(out.data(), GetParam().Request),
            static_cast<std::int32_t>(GetParam().Decoded.size()));
  TBytes expected = GetParam().Decoded;
  expected.resize(out.size(), 0);
  EXPECT_EQ(out, expected);
}

// RunWithoutValue ends right after the run byte 0x85: without a value the run yields nothing, and
// the count is 1 for the literal before it.
INSTANTIATE_TEST_SUITE_P(Cases, CompressedStreamEarlyEnd,
                         ::testing::Values(TEarlyEndCase{"Literals", {0x41, 0x42}, 5, {0x41, 0x42}},
                                           TEarlyEndCase{
                                               "RunWithoutValue", {0x41, 0x85}, 4, {0x41}},
                                           TEarlyEndCase{"ShortRun", {0x83, 0x07}, 6, {7, 7, 7}},
                                           TEarlyEndCase{"Nothing", {}, 3, {}}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(CompressedStream, OversizedRequestReadsNothingAndChangesNothing) {
  const auto file = AsBytes(TBytes{1, 2, 3, 0x84, 9});
  TXelCompressedFileStream stream(file, true);
  ASSERT_THAT(ReadBytes(stream, 1), ElementsAre(1));
  const std::int32_t index = stream.Index();

  // One byte more than the 65536 a window can hold. Unlike a read that meets the end of the data,
  // this one is refused as a whole, so the buffer keeps its filler and no zeros are written.
  TBytes big(65537, 0xEE);
  EXPECT_EQ(stream.Read(big.data(), 65537), 0);
  EXPECT_EQ(big, TBytes(65537, 0xEE));
  EXPECT_EQ(stream.Index(), index);
  // The refused request used up no input: decoding goes on after the first literal, with 2, 3 and
  // the run of four.
  EXPECT_THAT(ReadBytes(stream, 6), ElementsAre(2, 3, 9, 9, 9, 9));
}

TEST(CompressedStream, SeekAlwaysDecodesAfreshFromThePosition) {
  // A literal area larger than one window, then a run.
  TBytes plain(70000);
  // The remainder stays at 100 or below, so each of these bytes is a literal and decoded positions
  // equal file positions.
  for (std::size_t i = 0; i < plain.size(); ++i)
    plain[i] = static_cast<std::uint8_t>(i % 101);
  // This run of five lies at offset 70000, beyond the first window.
  plain.push_back(0x85);
  plain.push_back(0x41);
  const auto file = AsBytes(plain);
  TXelCompressedFileStream stream(file, true);

  ASSERT_EQ(ReadBytes(stream, 10).size(), 10u);
  ASSERT_EQ(stream.WindowEnd(), 65536);
  // Just after the loaded window.
  EXPECT_EQ(stream.Seek(65536, 0), 65536);
  EXPECT_TRUE(stream.NeedRefill());
  // 65536 = 648 * 101 + 88, so the expected bytes are 88, 89 and 90.
  EXPECT_THAT(ReadBytes(stream, 3), ElementsAre(65536 % 101, 65537 % 101, 65538 % 101));
  EXPECT_EQ(stream.WindowStart(), 65536);

  // Back to a run that an earlier read cut: the rewritten run byte in the old
  // window must not survive the seek.
  ASSERT_EQ(stream.Seek(70000, 0), 70000);
  ASSERT_THAT(ReadBytes(stream, 3), ElementsAre(0x41, 0x41, 0x41));
  ASSERT_EQ(stream.Seek(70000, 0), 70000);
  // A leftover 0x82 from the read above would yield two bytes here instead of five.
  EXPECT_THAT(ReadBytes(stream, 5), ElementsAre(0x41, 0x41, 0x41, 0x41, 0x41));
}

TEST(CompressedStream, SeekOriginsMoveTheFilePosition) {
  const auto file = AsBytes(TBytes{10, 11, 12, 13, 14, 15, 16, 17});
  TXelCompressedFileStream stream(file, true);

  // Origin 2 counts from the end, 8 - 3 = 5; origin 1 from the current position, 5 + 1 = 6; origin
  // 0 from the start.
  EXPECT_EQ(stream.Seek(-3, 2), 5);
  EXPECT_EQ(stream.Seek(1, 1), 6);
  EXPECT_THAT(ReadBytes(stream, 2), ElementsAre(16, 17));
  EXPECT_EQ(stream.Seek(2, 0), 2);
  // After a seek the window is empty and ends at the new position, from which the next read loads.
  EXPECT_EQ(stream.WindowEnd(), 2);
  EXPECT_THAT(ReadBytes(stream, 1), ElementsAre(12));
  // A position before the start and an unknown origin are both refused with an exception.
  EXPECT_THROW(stream.Seek(-1, 0), std::invalid_argument);
  EXPECT_THROW(stream.Seek(0, 3), std::invalid_argument);
}

// Decoded data with runs of many lengths, values above 128 and literals.
TBytes MixedPlain(std::size_t size, std::uint32_t seed) {
  // A fixed seed gives the same data in each run, so a failure can be repeated.
  std::mt19937 random(seed);
  TBytes plain;
  while (plain.size() < size) {
    // About one draw in four makes a run of 1 to 300 bytes. Runs longer than 127 do not fit in one
    // token, so the encoder has to split them.
    const std::size_t run = random() % 4 == 0 ? 1 + random() % 300 : 1;
    // The last run is cut so that the result has exactly the requested size.
    plain.insert(plain.end(), std::min(run, size - plain.size()),
                 static_cast<std::uint8_t>(random()));
  }
  return plain;
}

TEST(CompressedStream, BlockInTheLastWindowReadsRecordAfterRecord) {
  // A block starting 20,000 bytes before the end of a 100,000-byte file:
  // its window is loaded only partly and must not be reloaded from the end.
  constexpr std::size_t Record = 581;
  const TBytes block = MixedPlain(40 * Record, 7);
  const TBytes encoded = Encode(block);
  // Guards the setup: a longer encoding would be cut off by the resize to 100000 below, and the
  // records would fail for the wrong reason.
  ASSERT_LT(encoded.size(), 20000u);
  TBytes stored(100000 - 20000, 0x00);
  stored.insert(stored.end(), encoded.begin(), encoded.end());
  stored.resize(100000, 0x00);
  const auto file = AsBytes(stored);

  TXelCompressedFileStream stream(file, true);
  // From here 20000 bytes are left, less than one window of 65536.
  stream.Seek(80000, 0);
  for (std::size_t i = 0; i < 40; ++i) {
    const TBytes record = ReadBytes(stream, Record);
    ASSERT_TRUE(std::equal(record.begin(), record.end(), block.begin() + i * Record))
        << "record " << i;
  }
}

struct TRoundTripCase {
  const char *Name;
  bool SingleRuns; // the densest encoding: two encoded bytes per byte
  std::int32_t MaxRequest;
  bool Padded = false; // ReadPadded, whose slack the decoder may scribble on
};

class CompressedStreamRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(CompressedStreamRoundTrip, RequestsOfAnySizeAcrossManyWindows) {
  // With two encoded bytes per decoded byte this makes 1200000 encoded bytes, more than 18
  // windows.
  const TBytes plain = MixedPlain(600000, 11);
  const TBytes encoded = Encode(plain, GetParam().SingleRuns);
  const auto file = AsBytes(encoded);
  TXelCompressedFileStream stream(file, true);

  std::mt19937 random(3);
  std::size_t done = 0;
  while (done < plain.size()) {
    // Sizes run from 1 to MaxRequest, capped by what is left, so the last request ends exactly at
    // the end of the data. In the dense encoding 32768 bytes need 65536 encoded ones, a full
    // window, and 65536 bytes need two.
    const auto wanted = std::min<std::size_t>(
        1 + random() % static_cast<std::uint32_t>(GetParam().MaxRequest), plain.size() - done);
    const auto count = static_cast<std::int32_t>(wanted);
    // ReadPadded may write past the requested count, so its buffer must be ReadSlack bytes longer;
    // those extra bytes have no defined content and are cut off before the comparison.
    TBytes part = GetParam().Padded ? TBytes(wanted + TXelCompressedFileStream::ReadSlack, 0xEE)
                                    : ReadBytes(stream, count);
    if (GetParam().Padded) {
      ASSERT_EQ(stream.ReadPadded(part.data(), count), count) << "at " << done;
      part.resize(wanted);
    }
    ASSERT_EQ(part.size(), wanted) << "at " << done;
    ASSERT_TRUE(std::equal(part.begin(), part.end(), plain.begin() + done)) << "at " << done;
    done += wanted;
  }
}

INSTANTIATE_TEST_SUITE_P(Encodings, CompressedStreamRoundTrip,
                         ::testing::Values(TRoundTripCase{"RecordSized", false, 600},
                                           TRoundTripCase{"UpToAWindow", false, 65536},
                                           TRoundTripCase{"DenseUpToHalfAWindow", true, 32768},
                                           TRoundTripCase{"DenseUpToAWindow", true, 65536},
                                           TRoundTripCase{"PaddedRecordSized", false, 600, true},
                                           TRoundTripCase{"PaddedUpToAWindow", false, 65536, true},
                                           TRoundTripCase{"PaddedDense", true, 32768, true}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(PlainStream, ReadsAsStoredAndComesUpShortAtTheEnd) {
  const auto file = AsBytes(TBytes{0x85, 0x41, 2, 3, 4, 5, 6, 7, 8, 9});
  TXelCompressedFileStream stream(file, false);

  // In a plain block 0x85 is an ordinary byte and starts no run.
  EXPECT_THAT(ReadBytes(stream, 2), ElementsAre(0x85, 0x41));
  stream.Seek(6, 0);
  // Four bytes are left after offset 6, so a request for 8 returns 4, and the next one returns
  // none.
  EXPECT_THAT(ReadBytes(stream, 8), ElementsAre(6, 7, 8, 9));
  EXPECT_TRUE(ReadBytes(stream, 1).empty());
  // The window's request limit does not apply to plain blocks.
  stream.Seek(0, 0);
  EXPECT_EQ(ReadBytes(stream, 70000).size(), 10u);
}

TEST(FileStream, ReadsARealFileAndRefusesAMissingOne) {
  const auto path = test::TempPath("stream.bin");
  {
    // The inner scope closes the file, which writes out its bytes before the stream opens it.
    std::ofstream out(path, std::ios::binary);
    // Four stored bytes decode to five: the literal 1, a run of three 9s and the literal 2.
    out.write("\x01\x83\x09\x02", 4);
  }
  {
    TXelCompressedFileStream stream(path, true);
    EXPECT_THAT(ReadBytes(stream, 5), ElementsAre(1, 9, 9, 9, 2));
    stream.Seek(-1, 2);
    EXPECT_THAT(ReadBytes(stream, 1), ElementsAre(2));
  }
  // The stream has gone out of scope by now, so a handle it may have held is closed before the
  // file is removed.
  std::filesystem::remove(path);
  EXPECT_THROW(TXelCompressedFileStream(path, true), std::system_error);
}

} // namespace
} // namespace talvoran
