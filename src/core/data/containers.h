// Ordered, owning containers of decoded records. Records keep their address
// for the container's whole life, so links between records can be plain
// pointers: they live in segments of storage that never move. The loader
// reserves one segment of a block's record count before it reads the block,
// so a loaded container is a single allocation; records added beyond what was
// reserved (worlds that tests build in memory) go into further segments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "record_storage.h"
#include "records.h"

namespace talvoran {

template <typename TRecord> class TXelContainer {
  // Releasing a container frees its storage without running destructors.
  static_assert(std::is_trivially_destructible_v<TRecord>);

  struct TSegment {
    TRecordStorage Storage;
    std::int32_t Size = 0;
    std::int32_t Capacity = 0;
    TRecord *Records() const { return static_cast<TRecord *>(Storage.Data()); }
  };

  template <typename TValue> class TIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = TValue *;
    using reference = TValue &;

    TIterator() = default;
    TIterator(const TSegment *segment, const TSegment *last) : Segment(segment), Last(last) {
      Settle();
    }
    reference operator*() const { return *Current; }
    pointer operator->() const { return Current; }
    TIterator &operator++() {
      if (++Current == SegmentEnd) {
        ++Segment;
        Settle();
      }
      return *this;
    }
    TIterator operator++(int) {
      TIterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const TIterator &other) const { return Current == other.Current; }

  private:
    // Moves to the first record at or after Segment (null at the end).
    void Settle() {
      while (Segment != Last && Segment->Size == 0)
        ++Segment;
      if (Segment == Last) {
        Current = SegmentEnd = nullptr;
        return;
      }
      Current = Segment->Records();
      SegmentEnd = Current + Segment->Size;
    }

    const TSegment *Segment = nullptr;
    const TSegment *Last = nullptr;
    TValue *Current = nullptr;
    TValue *SegmentEnd = nullptr;
  };

public:
  std::int32_t Count() const { return Total; }

  // Throws std::out_of_range for an index outside 0..Count()-1.
  const TRecord &Items(std::int32_t index) const { return *Checked(index); }
  TRecord &Items(std::int32_t index) { return *Checked(index); }

  // Appends the record, takes it over and returns its index.
  std::int32_t Add(const TRecord &record) {
    new (Slot()) TRecord(record);
    return Total - 1;
  }
  // Appends a default record and returns it, for filling in place.
  TRecord &Append() { return *new (Slot()) TRecord(); }

  // Makes room for count more records in one piece of storage, so that the
  // next count additions allocate nothing.
  void Reserve(std::int32_t count) {
    if (count > Room())
      NewSegment(count);
  }

  // The record at index, or null when the index is out of range (the rule
  // for every link stored in the file).
  const TRecord *Resolve(std::int32_t index) const { return Find(index); }
  TRecord *Resolve(std::int32_t index) { return Find(index); }

  using iterator = TIterator<TRecord>;
  using const_iterator = TIterator<const TRecord>;
  const_iterator begin() const { return {Segments.data(), Segments.data() + Segments.size()}; }
  const_iterator end() const { return {}; }
  iterator begin() { return {Segments.data(), Segments.data() + Segments.size()}; }
  iterator end() { return {}; }

private:
  std::int32_t Room() const {
    return Segments.empty() ? 0 : Segments.back().Capacity - Segments.back().Size;
  }

  void NewSegment(std::int32_t capacity) {
    TSegment segment;
    segment.Storage = TRecordStorage(static_cast<std::size_t>(capacity) * sizeof(TRecord));
    segment.Capacity = capacity;
    Segments.push_back(std::move(segment));
  }

  // Storage for one more record, counted as added.
  TRecord *Slot() {
    if (Room() == 0)
      NewSegment(Total < 16 ? 16 : Total); // doubles what there is
    TSegment &segment = Segments.back();
    ++Total;
    return segment.Records() + segment.Size++;
  }

  TRecord *Find(std::int32_t index) const {
    if (index < 0 || index >= Total)
      return nullptr;
    for (const TSegment &segment : Segments) {
      if (index < segment.Size)
        return segment.Records() + index;
      index -= segment.Size;
    }
    return nullptr;
  }

  TRecord *Checked(std::int32_t index) const {
    TRecord *const record = Find(index);
    if (!record)
      throw std::out_of_range("container index " + std::to_string(index));
    return record;
  }

  std::vector<TSegment> Segments;
  std::int32_t Total = 0;
};

using TBlocks = TXelContainer<TBlockRecord>;
using TNations = TXelContainer<TNationRecord>;
using TDivisions = TXelContainer<TDivisionRecord>;
using TClubs = TXelContainer<TClubRecord>;
using TNames = TXelContainer<TNameRecord>;
using TPlayers = TXelContainer<TPlayerRecord>;
using TNonPlayers = TXelContainer<TNonPlayerRecord>;
using TStaffs = TXelContainer<TStaffRecord>;
using TContracts = TXelContainer<TContractRecord>;

} // namespace talvoran
