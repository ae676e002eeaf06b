// TScoutList writes a result list as a scout list file (".pls") in the game's
// own format, so that the game can load it: a constant header, the list's
// title and owner, the person count N, one 45-byte record per list entry and
// a constant closing block. The file is 557 + 45 × N bytes.
//
// The records follow the list model's own order (the order the search added
// the persons), never the order the result list is sorted in. A person's
// name IDs come from its first-, second- and common-name records; a missing
// name record writes -1. With interested set, two bytes of the closing block
// make the game open the list with its "interested" filter switched on.
//
#pragma once

#include <cstdint>

#include "output.h"
#include "results/list_contents.h"
#include "scout_list_layout.h"

namespace talvoran {

class TScoutList {
public:
  static constexpr std::uintmax_t FixedSize = scoutlist::FixedSize;
  static constexpr std::uintmax_t PersonRecordSize = scoutlist::RecordSize;

  // contents must outlive the writer.
  explicit TScoutList(const TListContents &contents) : Contents(&contents) {}

  void Write(TOutput &output, bool interested) const;

private:
  const TListContents *Contents;
};

} // namespace talvoran
