// The three forms of "talvoran-cli progress": an aligned UTF-8 table for the
// terminal (a line of counts, then one line per row), semicolon-separated
// text with the table's cells (UTF-8, CR LF like the list's csv) and a JSON
// document with the raw numbers and unrounded ratings. Rows come in the
// order given and are written to the output one at a time.
#pragma once

#include <vector>

#include "export/output.h"
#include "progress/progress.h"
#include "text/number_format.h"

namespace talvoran::cli {

using TProgressRows = std::vector<const TProgressRow *>;

void WriteProgressTable(TOutput &output, const TProgress &progress, const TProgressRows &rows,
                        const TNumberFormat &format);
void WriteProgressCsv(TOutput &output, const TProgress &progress, const TProgressRows &rows,
                      const TNumberFormat &format);
// {"old": {"date", "players"}, "new": {...}, "matched", "only_old",
// "only_new", "rows": [{"id", "old_staff_index", "new_staff_index", "name",
// "age", "club", "old_club", "ability", "potential", "value", "wage",
// "scout_rating" (each [old, new]), "attributes": {field name: [old, new]}
// for the changed ones only}]}, each row on a line of its own.
void WriteProgressJson(TOutput &output, const TProgress &progress, const TProgressRows &rows);

} // namespace talvoran::cli
