/*
 * Turns a saved game into linked records, one block at a time. The directory is read straight from
 * the file, which then passes to the decoding stream that the later stages share. Such a stage
 * looks up its block, reads fixed-size pieces into a buffer, has them decoded and turns stored
 * indices into pointers. A link to an earlier kind is resolved with its record; one to the same or
 * a later kind waits as an index until its targets exist. Errors travel as exceptions up to
 * RunStage, which turns them into the reason text.
 */
#include "database_loader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "attribute_conversion.h"
#include "block_directory.h"
#include "byte_reader.h"
#include "format.h"
#include "load_error.h"
#include "load_progress.h"

namespace talvoran {

namespace {

// N is deduced from both arrays, so a link array and an index array of different lengths do not
// compile.
template <typename T, std::size_t N>
void ResolveAll(std::array<const T *, N> &links, const std::array<std::int32_t, N> &indices,
                const TXelContainer<T> &targets) {
  for (std::size_t i = 0; i < N; ++i)
    links[i] = targets.Resolve(indices[i]);
}

void ResolveClubStaff(TClubRecord &club, const TClubStaffIndices &indices, const TStaffs &staffs) {
  // These nine links are separate fields, so a table of their addresses lets one loop fill them.
  // Its order must match TClubStaffIndices::Links, where DecodeClub puts StaffLink7 at index 6.
  const TStaffRecord **const links[] = {&club.StaffLink1, &club.StaffLink2, &club.StaffLink3,
                                        &club.StaffLink4, &club.StaffLink5, &club.StaffLink6,
                                        &club.StaffLink7, &club.StaffLink8, &club.StaffLink9};
  for (std::size_t i = 0; i < std::size(links); ++i)
    *links[i] = staffs.Resolve(indices.Links[i]);
  ResolveAll(club.StaffGroup1, indices.Group1, staffs);
  ResolveAll(club.Squad, indices.Squad, staffs);
  ResolveAll(club.StaffGroup2, indices.Group2, staffs);
  ResolveAll(club.StaffGroup3, indices.Group3, staffs);
  ResolveAll(club.StaffGroup4, indices.Group4, staffs);
  ResolveAll(club.StaffGroup5, indices.Group5, staffs);
}

} // namespace

// FileSize is taken from the File member after the source has moved into it, which relies on File
// being declared before FileSize in the class.
TDatabaseLoader::TDatabaseLoader(TXelDatabase &database, TByteSource &&file,
                                 const TLoadObserver &observer)
    : Db(database), Data(database.Data), Observer(observer), File(std::move(file)),
      FileSize(File->Size()) {}

bool TDatabaseLoader::Run() {
  // The && chain stops at the first stage that returns false. The order matters beyond the
  // display: staff records, for example, resolve names, nations, clubs and players, so those
  // containers must be filled first.
  const bool ok = RunStage("Loading Blocks", &TDatabaseLoader::LoadDirectory) &&
                  RunStage("Reading the current date", &TDatabaseLoader::LoadCurrentDate) &&
                  RunStage("Loading Nations", &TDatabaseLoader::LoadNations) &&
                  RunStage("Loading Divisions", &TDatabaseLoader::LoadDivisions) &&
                  RunStage("Loading Clubs", &TDatabaseLoader::LoadClubs) &&
                  RunStage("Loading First Names", &TDatabaseLoader::LoadNames) &&
                  RunStage("Loading Players", &TDatabaseLoader::LoadPlayers) &&
                  RunStage("Loading Non Players", &TDatabaseLoader::LoadNonPlayers) &&
                  RunStage("Loading Staff", &TDatabaseLoader::LoadStaff) &&
                  RunStage("Loading Contracts", &TDatabaseLoader::LoadContracts);
  // Released after success and failure alike, so the file is not held for as long as the loader
  // object lives.
  Stream.reset();
  return ok;
}

bool TDatabaseLoader::RunStage(std::string_view stage, TStep step) {
  // Set before the step runs, so a failure ahead of the step's own Announce still carries a stage
  // name. Stage is only a view; the names passed here are literals, which outlive it.
  Stage = stage;
  try {
    (this->*step)();
    return true;
  } catch (const TLoadError &e) {
    // Uses Stage rather than the stage parameter, because Announce may have moved it on: a failure
    // in the second name block reads "Loading Second Names: ..." although the stage began as
    // "Loading First Names".
    Db.Reason = std::string(Stage) + ": " + e.what();
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // A damaged file is refused with a TLoadError; anything else is a fault of
    // the loader, still shown as a reason rather than ending the program. A
    // fuzzing build lets it escape, so the fuzzer reports it.
  } catch (const std::exception &e) {
    Db.Reason = std::string(Stage) + ": " + e.what();
  } catch (...) {
    Db.Reason = std::string(Stage) + ": unexpected failure";
#endif
  }
  return false;
}

// Also renames the stage for error texts, so it has to be called before the work it describes.
void TDatabaseLoader::Announce(std::string_view status) {
  Stage = status;
  if (Observer.OnStatus)
    Observer.OnStatus(status);
}

void TDatabaseLoader::Progress(std::int32_t index, std::int32_t count) const {
  if (Observer.OnProgress)
    Observer.OnProgress(LoadProgress(index, count));
}

// Needs Stream and Budget, which LoadDirectory creates as its last act; no block can be opened
// before that. The returned reference points into Data.Blocks, which no later stage adds to.
const TBlockRecord &TDatabaseLoader::OpenBlock(std::string_view name) {
  const TBlockRecord &block = FindBlock(Data.Blocks, name);
  // The block's offset and size come unchecked from the directory, so this test has to precede the
  // seek and any count worked out from the size.
  CheckBlockFits(block, FileSize, Db.IsCompressed);
  Budget->Take(block);
  Stream->Seek(block.Offset, 0);
  return block;
}

template <std::size_t Size, typename TRecords>
std::int32_t TDatabaseLoader::OpenRecordBlock(std::string_view status, std::string_view block,
                                              TRecords &records) {
  Announce(status);
  // The division drops an incomplete record at the end: a nation block of 600 bytes gives 600 /
  // 290 = 2 records and its last 20 bytes are not read. The cast keeps the division signed.
  const std::int32_t count = OpenBlock(block).Size / static_cast<std::int32_t>(Size);
  records.Reserve(count);
  return count;
}

// The returned span refers to the caller's buffer, so it holds these bytes only until the next
// read into the same buffer.
template <std::size_t Size>
std::span<const std::byte, Size> TDatabaseLoader::ReadInto(TBuffer<Size> &buffer) {
  const std::int32_t got = Stream->ReadPadded(buffer.Bytes.data(), static_cast<std::int32_t>(Size));
  // Only encoded data that ends with the file can come up short; what is
  // missing reads as zero bytes.
  const std::span<std::byte, Size> bytes = std::span(buffer.Bytes).template first<Size>();
  // With 60 bytes wanted and 45 delivered, bytes 45 to 59 are cleared. A negative result counts as
  // 0 and clears the whole record, so nothing of the previous record remains in a reused buffer.
  std::fill(bytes.begin() + std::max(got, 0), bytes.end(), std::byte{0});
  return bytes;
}

template <std::size_t Size, typename THandle>
void TDatabaseLoader::ReadRecords(std::int32_t count, THandle &&handle) {
  // One buffer serves all records of the block, so handle must copy what it needs and not keep the
  // reader.
  TBuffer<Size> buffer;
  for (std::int32_t i = 0; i < count; ++i) {
    handle(TByteReader(ReadInto(buffer)));
    Progress(i, count);
  }
}

void TDatabaseLoader::LoadDirectory() {
  // Offsets and sizes are stored as int32; 2147483647 bytes is the largest file accepted.
  if (FileSize > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw TLoadError("the file is larger than 2 GiB");
  std::array<std::byte, format::HeaderSize> head{};
  File->Read(head.data(), format::HeaderSize);
  // The view is cut to the file's real length: a 5-byte file is passed on as 5 bytes, not as 12
  // with zeros that look like header fields.
  const TFileHeader header =
      ReadFileHeader(std::span(head).first(std::min<std::size_t>(FileSize, head.size())));
  Db.IsCompressed = header.Compressed;
  Announce("Loading Blocks");
  // Comes before Reserve, which would otherwise ask for memory on the word of the header alone.
  CheckDirectoryFits(header.EntryCount, FileSize);
  Data.Blocks.Reserve(header.EntryCount);
  std::array<std::byte, format::DirectoryEntrySize> entry;
  for (std::int32_t i = 0; i < header.EntryCount; ++i) {
    // Cleared for each entry, so that bytes a short read leaves unset are zero and not those of
    // the entry before.
    entry.fill(std::byte{0});
    File->Read(entry.data(), format::DirectoryEntrySize);
    DecodeBlock(TByteReader(entry), Data.Blocks.Append());
    Progress(i, header.EntryCount);
  }
  // The directory itself was read undecoded through File. From here on the stream owns the source,
  // and reads go through it.
  Stream.emplace(std::move(*File), Db.IsCompressed);
  File.reset();
  Budget.emplace(FileSize, Db.IsCompressed);
}

void TDatabaseLoader::LoadCurrentDate() {
  const TBlockRecord &block = OpenBlock(format::GeneralBlock);
  // 3944 + 8 = 3952 bytes are the least the block may have.
  constexpr std::size_t end = format::GeneralDateOffset + format::GameDateSize;
  if (block.Size < static_cast<std::int32_t>(end))
    throw TLoadError("block \"general.dat\" of " + std::to_string(block.Size) +
                     " bytes is too short to hold the current date");
  // The bytes before the date are read and dropped: reading 3944 of them from the block's start
  // leaves the stream at the date.
  TBuffer<format::GeneralDateOffset> skipped;
  ReadInto(skipped);
  TBuffer<format::GameDateSize> date;
  Db.Date = TByteReader(ReadInto(date)).Date(0);
}

void TDatabaseLoader::LoadNations() {
  // Nations link to nations: resolved once all of them are read.
  const std::int32_t count =
      OpenRecordBlock<format::NationSize>("Loading Nations", format::NationBlock, Data.Nations);
  // links[i] belongs to nation i, because one handler call appends to both.
  std::vector<TNationLinks> links;
  links.reserve(static_cast<std::size_t>(count));
  ReadRecords<format::NationSize>(count, [&](const TByteReader &r) {
    DecodeNation(r, Data.Nations.Append(), links.emplace_back());
  });
  for (std::int32_t i = 0; i < Data.Nations.Count(); ++i) {
    TNationRecord &nation = Data.Nations.Items(i);
    const auto &indices = links[static_cast<std::size_t>(i)].Nations;
    nation.NationLink1 = Data.Nations.Resolve(indices[0]);
    nation.NationLink2 = Data.Nations.Resolve(indices[1]);
    nation.NationLink3 = Data.Nations.Resolve(indices[2]);
  }
}

void TDatabaseLoader::LoadDivisions() {
  const std::int32_t count = OpenRecordBlock<format::DivisionSize>(
      "Loading Divisions", format::DivisionBlock, Data.Divisions);
  ReadRecords<format::DivisionSize>(count, [&](const TByteReader &r) {
    TDivisionRecord &division = Data.Divisions.Append();
    TDivisionLinks links;
    DecodeDivision(r, division, links);
    // Nations are complete by now, so this link needs no second pass.
    division.Nation = Data.Nations.Resolve(links.Nation);
  });
}

void TDatabaseLoader::LoadClubs() {
  // Clubs link to clubs (resolved after this block) and to people (resolved
  // after the staff block).
  const std::int32_t count =
      OpenRecordBlock<format::ClubSize>("Loading Clubs", format::ClubBlock, Data.Clubs);
  std::vector<std::array<std::int32_t, 3>> clubLinks;
  clubLinks.reserve(static_cast<std::size_t>(count));
  // Holds one entry per club in club order; LoadStaff pairs the two by position.
  ClubStaff.Reserve(count);
  ReadRecords<format::ClubSize>(count, [&](const TByteReader &r) {
    TClubRecord &club = Data.Clubs.Append();
    TClubLinks links;
    DecodeClub(r, club, links);
    club.Nation = Data.Nations.Resolve(links.Nation);
    club.Division = Data.Divisions.Resolve(links.Division);
    club.DivisionLink1 = Data.Divisions.Resolve(links.DivisionLink1);
    club.DivisionLink2 = Data.Divisions.Resolve(links.DivisionLink2);
    clubLinks.push_back(links.Clubs);
    ClubStaff.Add(links.Staff);
  });
  // Runs after the whole block because a club may link to one stored behind it.
  for (std::int32_t i = 0; i < Data.Clubs.Count(); ++i) {
    TClubRecord &club = Data.Clubs.Items(i);
    const auto &indices = clubLinks[static_cast<std::size_t>(i)];
    club.ClubLink1 = Data.Clubs.Resolve(indices[0]);
    club.ClubLink2 = Data.Clubs.Resolve(indices[1]);
    club.ClubLink3 = Data.Clubs.Resolve(indices[2]);
  }
}

// Three blocks in one stage, each with its own status and its own progress from the first record.
// They fill separate containers, and a staff record holds one index into each.
void TDatabaseLoader::LoadNames() {
  LoadNameBlock("Loading First Names", format::FirstNameBlock, Data.FirstNames);
  LoadNameBlock("Loading Second Names", format::SecondNameBlock, Data.SecondNames);
  LoadNameBlock("Loading Common Names", format::CommonNameBlock, Data.CommonNames);
}

void TDatabaseLoader::LoadNameBlock(std::string_view status, std::string_view block,
                                    TNames &names) {
  const std::int32_t count = OpenRecordBlock<format::NameSize>(status, block, names);
  ReadRecords<format::NameSize>(count, [&](const TByteReader &r) {
    TNameRecord &name = names.Append();
    TNameLinks links;
    DecodeName(r, name, links);
    name.Nation = Data.Nations.Resolve(links.Nation);
  });
}

void TDatabaseLoader::LoadPlayers() {
  const std::int32_t count =
      OpenRecordBlock<format::PlayerSize>("Loading Players", format::PlayerBlock, Data.Players);
  ReadRecords<format::PlayerSize>(count, [&](const TByteReader &r) {
    TPlayerRecord &player = Data.Players.Append();
    DecodePlayer(r, player);
    // Works on the record in place, so it has to follow DecodePlayer, which leaves the attributes
    // as stored.
    ConvertPlayerAttributes(player);
  });
}

void TDatabaseLoader::LoadNonPlayers() {
  const std::int32_t count = OpenRecordBlock<format::NonPlayerSize>(
      "Loading Non Players", format::NonPlayerBlock, Data.NonPlayers);
  // The content is not decoded, but a record is appended for each one stored, so that a staff
  // record's NonPlayer index finds its target by place.
  ReadRecords<format::NonPlayerSize>(count, [&](const TByteReader &) { Data.NonPlayers.Append(); });
}

void TDatabaseLoader::LoadStaff() {
  const std::int32_t count =
      OpenRecordBlock<format::StaffSize>("Loading Staff", format::StaffBlock, Data.Staffs);
  ReadRecords<format::StaffSize>(count, [&](const TByteReader &r) {
    TStaffRecord &staff = Data.Staffs.Append();
    TStaffLinks links;
    DecodeStaff(r, staff, links);
    staff.FirstName = Data.FirstNames.Resolve(links.FirstName);
    staff.SecondName = Data.SecondNames.Resolve(links.SecondName);
    staff.CommonName = Data.CommonNames.Resolve(links.CommonName);
    staff.Nation = Data.Nations.Resolve(links.Nation);
    staff.SecondNation = Data.Nations.Resolve(links.SecondNation);
    staff.NationLink = Data.Nations.Resolve(links.NationLink);
    staff.Club = Data.Clubs.Resolve(links.Club);
    staff.Player = Data.Players.Resolve(links.Player);
    staff.NonPlayer = Data.NonPlayers.Resolve(links.NonPlayer);
  });
  // Both containers are walked in step, which works because LoadClubs added one ClubStaff entry
  // per club. It has to wait until here, when the whole staff block is read.
  auto indices = ClubStaff.begin();
  for (TClubRecord &club : Data.Clubs)
    ResolveClubStaff(club, *indices++, Data.Staffs);
  ClubStaff = {}; // not wanted any more: let the contracts have the memory
}

void TDatabaseLoader::LoadContracts() {
  Announce("Loading Contracts");
  const TBlockRecord &block = OpenBlock(format::ContractBlock);

  // Header: A entries of 21 bytes, B records; with A > 0 the record count is
  // in bytes 17..20 of the last entry instead.
  TBuffer<8> head;
  const TByteReader counts(ReadInto(head));
  const std::int32_t entries = counts.I32(0);
  std::int32_t count = counts.I32(4);
  std::int64_t headerSize = counts.Size();
  // A count of zero or less leaves the header at its 8 bytes and the record count at B.
  if (entries > 0) {
    // Computed in 64 bits, since a large entry count times 21 would overflow int32. Two entries
    // give 8 + 2 * 21 = 50 bytes.
    headerSize += std::int64_t{entries} * format::ContractHeaderEntrySize;
    if (headerSize > block.Size)
      throw TLoadError("a contract header of " + std::to_string(entries) +
                       " entries does not fit in block \"contract.dat\" of " +
                       std::to_string(block.Size) + " bytes");
    TBuffer<format::ContractHeaderEntrySize> entry;
    // Each entry overwrites the one before, so the buffer ends up with the last one, the only one
    // needed. Reading them all also brings the stream to the first contract.
    for (std::int32_t i = 0; i < entries; ++i)
      ReadInto(entry);
    count = TByteReader(std::span(entry.Bytes).first<format::ContractHeaderEntrySize>()).I32(17);
  }
  // Must precede the size test, which a negative count would pass by making the sum smaller.
  if (count < 0)
    throw TLoadError("negative contract count " + std::to_string(count));
  // Three contracts behind a plain header need 8 + 3 * 80 = 248 bytes; a longer block is accepted
  // and its rest ignored.
  if (headerSize + std::int64_t{count} * format::ContractSize > block.Size)
    throw TLoadError(std::to_string(count) + " contracts do not fit in block \"contract.dat\" of " +
                     std::to_string(block.Size) + " bytes");

  // Persons keep pointers to contracts while more are appended, so the room for all of them is
  // made first.
  Data.Contracts.Reserve(count);
  ReadRecords<format::ContractSize>(count, [&](const TByteReader &r) {
    TContractRecord &contract = Data.Contracts.Append();
    TContractLinks links;
    DecodeContract(r, contract, links);
    contract.Club = Data.Clubs.Resolve(links.Club);
    contract.TransferArrangedClub = Data.Clubs.Resolve(links.TransferArrangedClub);
    // Comes after the club is resolved, because a person's next contract is judged by comparing
    // the Club pointer of this one.
    AttachContract(contract);
  });
}

// A person's first contract is his contract. A second one makes him a loanee:
// the contract with the club he is at becomes the loan contract, the other
// one (with the lending club) his contract. Later contracts replace earlier
// ones by the same rule.
void TDatabaseLoader::AttachContract(TContractRecord &contract) {
  // Staff is an index into the staff container, not a person's ID. If it resolves to null, the
  // contract stays in its container without being attached to anyone.
  TStaffRecord *const person = Data.Staffs.Resolve(contract.Staff);
  if (!person)
    return;
  if (!person->Contract) {
    // The clubs are compared by address, as both pointers come from Data.Clubs. For a player at X
    // on loan from Y, either order ends alike: X then Y moves X to LoanContract here, Y then X
    // stores X there in the last branch.
    person->Contract = &contract;
  } else if (person->Contract->Club == person->Club) {
    person->LoanContract = person->Contract;
    person->Contract = &contract;
  } else {
    person->LoanContract = &contract;
  }
}

} // namespace talvoran
