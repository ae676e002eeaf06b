// Ordered, owning containers of decoded records. Records keep their address
// for the container's whole life (a deque never moves its elements on
// push_back), so links between records can be plain pointers.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "records.h"

namespace talvoran {

template <typename TRecord> class TXelContainer {
public:
  std::int32_t Count() const { return static_cast<std::int32_t>(Records.size()); }

  // Throws std::out_of_range for an index outside 0..Count()-1.
  const TRecord &Items(std::int32_t index) const { return Records.at(Checked(index)); }
  TRecord &Items(std::int32_t index) { return Records.at(Checked(index)); }

  // Appends the record, takes it over and returns its index.
  std::int32_t Add(TRecord record) {
    Records.push_back(std::move(record));
    return Count() - 1;
  }

  // The record at index, or null when the index is out of range (the rule
  // for every link stored in the file).
  const TRecord *Resolve(std::int32_t index) const {
    return index >= 0 && index < Count() ? &Records[static_cast<std::size_t>(index)]
                                         : nullptr;
  }
  TRecord *Resolve(std::int32_t index) {
    return index >= 0 && index < Count() ? &Records[static_cast<std::size_t>(index)]
                                         : nullptr;
  }

  auto begin() const { return Records.begin(); }
  auto end() const { return Records.end(); }
  auto begin() { return Records.begin(); }
  auto end() { return Records.end(); }

private:
  static std::size_t Checked(std::int32_t index) {
    if (index < 0)
      throw std::out_of_range("container index " + std::to_string(index));
    return static_cast<std::size_t>(index);
  }

  std::deque<TRecord> Records;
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
