// Writes a result list the way the output options ask: csv, txt and pls
// through the desktop program's export formats (the same bytes it saves; pls
// in list order), json and table as UTF-8 text. With --out the file is
// replaced safely; otherwise the bytes go to out. With
// --filter only the matching persons are written, as if the search had found
// no others.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>

#include "list_text.h"
#include "output_options.h"
#include "results/list_contents.h"

namespace talvoran::cli {

// Throws TExportError when the file cannot be written, TRunFailure when out
// cannot. A SortColumn below 0 keeps the list's order. The table and JSON
// show extras after the chosen columns, CSV those InCsv; the other file
// formats have only the list's own columns.
void WriteList(const TListContents &contents, const TOutputOptions &options, std::ostream &out,
               std::span<const TExtraColumn> extras = {});

// Runs fill on the file path (replaced safely) when given, else on out; the
// same errors as WriteList.
void WriteOutput(const std::optional<std::filesystem::path> &path, std::ostream &out,
                 const std::function<void(TOutput &)> &fill);

} // namespace talvoran::cli
