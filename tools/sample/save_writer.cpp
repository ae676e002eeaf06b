/*
 * Turns a world into the bytes of a saved game and puts them on disk. BuildBlocks renders each
 * record list as a decoded block, laying filler first and the real fields over it, and mixes in
 * the extra blocks. AssembleSave joins header, directory and block data in one buffer, encoding
 * each block as it is appended and patching its directory entry with the position it landed on. A
 * save is complete in memory before WriteBytesFile touches the disk.
 */
#include "sample/save_writer.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "data/format.h"
#include "platform/utf8_path.h"
#include "sample/record_layout.h"
#include "sample/run_length_encoder.h"

namespace talvoran::sample {

namespace {

// Filler for the bytes no field covers: mostly zero with a scattering of
// values over the whole byte range, like the unread parts of a real file.
class TFiller {
public:
  TFiller(bool enabled, std::uint64_t block) : Enabled(enabled), Block(block) {}

  void Fill(std::span<std::byte> bytes, std::uint64_t record) const {
    if (!Enabled) {
      std::fill(bytes.begin(), bytes.end(), std::byte{0});
      return;
    }
    // The stream is seeded from block and record alone, so changing one record leaves the filler
    // of the others as it was. The + 1 matters: block 0 with record 0 would otherwise give a state
    // of zero, which the shifts and xors below can never leave.
    std::uint64_t x = (Block + 1) * 0x9E3779B97F4A7C15ULL ^ (record + 1) * 0xC2B2AE3D27D4EB4FULL;
    for (auto &b : bytes) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      b = (x & 0x3) == 0 ? static_cast<std::byte>(x >> 24) : std::byte{0};
    }
  }

private:
  bool Enabled;
  std::uint64_t Block;
};

// Stores the value low byte first: 0x0101 becomes 01 01 00 00 and -1 becomes FF FF FF FF. The four
// bytes must already exist, as nothing here grows the buffer.
void PutInt32(std::vector<std::byte> &out, std::size_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i)
    out[at + i] = static_cast<std::byte>((v >> (8 * i)) & 0xFF);
}

template <typename T, typename Store>
TSaveBlock RecordBlock(std::string_view name, const std::vector<T> &items, std::size_t size,
                       const TFiller &filler, Store store) {
  TSaveBlock block{std::string(name), std::vector<std::byte>(items.size() * size)};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::span<std::byte> record(block.Data.data() + i * size, size);
    // Filler goes in first because it covers the whole record; filling after the store would wipe
    // out the fields.
    filler.Fill(record, i);
    store(items[i], record);
  }
  return block;
}

TSaveBlock GeneralBlock(const TWorld &world, const TFiller &filler) {
  TSaveBlock block{std::string(format::GeneralBlock), std::vector<std::byte>(GeneralBlockBytes)};
  filler.Fill(block.Data, 0);
  StoreDate(world.CurrentDate,
            std::span(block.Data).subspan(format::GeneralDateOffset, format::GameDateSize));
  return block;
}

// Puts a header of variable length before the contract records. With ContractHeaderEntries 2 and
// 10 contracts it is 8 + 2 * 21 = 50 bytes: A is 2, B is 13, the first entry holds 1010 at byte 25
// and the last holds the true count 10 at byte 46.
TSaveBlock ContractBlock(const TWorld &world, const TSaveOptions &options, const TFiller &filler) {
  const auto count = static_cast<std::int32_t>(world.Contracts.size());
  const std::int32_t entries = options.ContractHeaderEntries;
  // A negative entry count must add no bytes; cast without the clamp it would become a huge size.
  const std::size_t entryBytes =
      static_cast<std::size_t>(std::max(entries, 0)) * format::ContractHeaderEntrySize;
  const std::size_t headerBytes = 8 + entryBytes;

  TSaveBlock block = RecordBlock(format::ContractBlock, world.Contracts, format::ContractSize,
                                 filler, StoreContract);
  std::vector<std::byte> header(headerBytes);
  // Numbered one past the last contract record, so the header is not seeded like any record in the
  // block.
  filler.Fill(header, world.Contracts.size());
  PutInt32(header, 0, entries);
  // With entries, B and every entry but the last hold numbers that are not the
  // count, so a reader that takes the wrong one reads the wrong number.
  PutInt32(header, 4, entries > 0 ? count + 3 : count);
  for (std::int32_t e = 0; e < entries; ++e) {
    const std::size_t at = 8 + static_cast<std::size_t>(e) * format::ContractHeaderEntrySize;
    PutInt32(header, at + 17, e + 1 == entries ? count : count + 1000 * (e + 1));
  }
  block.Data.insert(block.Data.begin(), header.begin(), header.end());
  return block;
}

bool Omitted(const TSaveOptions &options, std::string_view name) {
  return std::find(options.OmitBlocks.begin(), options.OmitBlocks.end(), name) !=
         options.OmitBlocks.end();
}

void CheckFits(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("a saved game must stay below 2 GiB");
}

} // namespace

std::vector<TSaveBlock> BuildBlocks(const TWorld &world, const TSaveOptions &options) {
  std::uint64_t ordinal = 0;
  // Each call takes the next block number, even for a block that is omitted later, so leaving one
  // out does not change the filler of the others.
  auto filler = [&] { return TFiller(options.FillUnusedBytes, ordinal++); };

  std::vector<TSaveBlock> needed;
  needed.push_back(GeneralBlock(world, filler()));
  needed.push_back(
      RecordBlock(format::NationBlock, world.Nations, format::NationSize, filler(), StoreNation));
  needed.push_back(RecordBlock(format::DivisionBlock, world.Divisions, format::DivisionSize,
                               filler(), StoreDivision));
  needed.push_back(
      RecordBlock(format::ClubBlock, world.Clubs, format::ClubSize, filler(), StoreClub));
  needed.push_back(
      RecordBlock(format::FirstNameBlock, world.FirstNames, format::NameSize, filler(), StoreName));
  needed.push_back(RecordBlock(format::SecondNameBlock, world.SecondNames, format::NameSize,
                               filler(), StoreName));
  needed.push_back(RecordBlock(format::CommonNameBlock, world.CommonNames, format::NameSize,
                               filler(), StoreName));
  needed.push_back(
      RecordBlock(format::PlayerBlock, world.Players, format::PlayerSize, filler(), StorePlayer));
  needed.push_back(RecordBlock(format::NonPlayerBlock, world.NonPlayers, format::NonPlayerSize,
                               filler(), [](const TWorldNonPlayer &, std::span<std::byte>) {}));
  needed.push_back(
      RecordBlock(format::StaffBlock, world.Staffs, format::StaffSize, filler(), StoreStaff));
  needed.push_back(ContractBlock(world, options, filler()));

  // Extra blocks sit between the ones the loader reads, the k-th after the
  // (2k+1)-th needed block, so the directory is not in the loader's order of
  // interest with the unknown names at the end.
  std::vector<TSaveBlock> blocks;
  std::size_t extra = 0;
  for (std::size_t i = 0; i < needed.size(); ++i) {
    if (!Omitted(options, needed[i].Name))
      blocks.push_back(std::move(needed[i]));
    // Extras follow needed blocks 0, 2, 4 and so on, whether or not that block was omitted. The
    // eleven needed blocks give six such places; further extras go at the end.
    if (i % 2 == 0 && extra < world.ExtraBlocks.size()) {
      blocks.push_back({world.ExtraBlocks[extra].Name, world.ExtraBlocks[extra].Data});
      ++extra;
    }
  }
  for (; extra < world.ExtraBlocks.size(); ++extra)
    blocks.push_back({world.ExtraBlocks[extra].Name, world.ExtraBlocks[extra].Data});
  return blocks;
}

std::vector<std::byte> AssembleSave(std::span<const TSaveBlock> blocks, bool encoded,
                                    std::int32_t plainFormatWord) {
  const std::size_t directoryEnd =
      format::HeaderSize + blocks.size() * static_cast<std::size_t>(format::DirectoryEntrySize);
  std::size_t decoded = directoryEnd;
  for (const auto &block : blocks)
    decoded += block.Data.size();
  CheckFits(directoryEnd);

  // Header and directory start as zeros and are filled in by index once each offset is known.
  // Indices stay valid when appending moves the buffer, which pointers would not.
  std::vector<std::byte> out(directoryEnd);
  out.reserve(encoded ? decoded / 2 : decoded);
  PutInt32(out, 0, encoded ? format::CompressedFormatWord : plainFormatWord);
  PutInt32(out, 4, 0x0101); // not interpreted by readers
  PutInt32(out, 8, static_cast<std::int32_t>(blocks.size()));

  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto &block = blocks[i];
    // A longer name would run into the next directory entry. A shorter one is padded by the zeros
    // already there; one of exactly 260 bytes has no terminator.
    if (block.Name.size() > static_cast<std::size_t>(format::BlockNameSize))
      throw std::length_error("block name longer than 260 bytes: " + block.Name);
    CheckFits(block.Data.size());
    const std::size_t entry = format::HeaderSize + i * format::DirectoryEntrySize;
    // The block starts wherever the output ends now. With three blocks the first offset is 12 + 3
    // * 268 = 816; later ones depend on the stored length of the blocks before.
    const std::size_t offset = out.size();
    CheckFits(offset);
    PutInt32(out, entry, static_cast<std::int32_t>(offset));
    PutInt32(out, entry + 4, static_cast<std::int32_t>(block.Data.size()));
    std::transform(block.Name.begin(), block.Name.end(), out.begin() + entry + 8,
                   [](char c) { return static_cast<std::byte>(c); });
    if (encoded)
      AppendRunLength(block.Data, out);
    else
      out.insert(out.end(), block.Data.begin(), block.Data.end());
  }
  // The offset checks cover only where blocks start; this one covers the end of the last.
  CheckFits(out.size());
  return out;
}

std::vector<std::byte> WriteSave(const TWorld &world, const TSaveOptions &options) {
  const auto blocks = BuildBlocks(world, options);
  return AssembleSave(blocks, options.Encoded, options.PlainFormatWord);
}

void WriteBytesFile(const std::filesystem::path &path, std::span<const std::byte> bytes) {
  auto partial = path;
  partial += ".part";
  // Errors from the cleanup are dropped so that the exception reports the original failure.
  const auto fail = [&](const std::string &reason) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error("cannot write " + PathToUtf8(path) + ": " + reason);
  };
  {
    // Cleared so that an older error code is not given as the reason; the stream itself need not
    // set errno.
    errno = 0;
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out)
      fail(errno != 0 ? std::generic_category().message(errno) : "cannot create the file");
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only here and the check has to
    // follow it.
    out.close();
    if (!out)
      fail(errno != 0 ? std::generic_category().message(errno) : "write failed");
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error)
    fail(error.message());
}

void WriteSaveFile(const std::filesystem::path &path, const TWorld &world,
                   const TSaveOptions &options) {
  WriteBytesFile(path, WriteSave(world, options));
}

} // namespace talvoran::sample
