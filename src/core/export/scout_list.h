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
// WriteFile replaces the file safely (safe_file.h) and throws TExportError:
// "Cannot create file <path>", or "Cannot write file <path>: <reason>".
#pragma once

#include <cstdint>
#include <filesystem>

#include "output.h"
#include "results/list_contents.h"
#include "safe_file.h"

namespace talvoran {

class TScoutList {
public:
  static constexpr std::uintmax_t FixedSize = 557;
  static constexpr std::uintmax_t PersonRecordSize = 45;

  // Stores both; opens nothing. contents must outlive the writer.
  TScoutList(std::filesystem::path fileName, const TListContents &contents,
             TSafeFileOptions options = {});

  void WriteFile(bool interested) const;
  // The same bytes to any output (standard output, memory).
  void Write(TOutput &output, bool interested) const;

private:
  const TListContents *Contents;
  std::filesystem::path FileName;
  TSafeFileOptions Options;
};

} // namespace talvoran
