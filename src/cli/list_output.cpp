#include "list_output.h"

#include <functional>
#include <numeric>
#include <optional>
#include <string>

#include "cli_errors.h"
#include "export/safe_file.h"
#include "list_text.h"
#include "results/quick_filter.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

// Standard output as a writer's output.
class TStreamOutput final : public TOutput {
public:
  explicit TStreamOutput(std::ostream &out) : Out(out) {}
  void Write(std::string_view bytes) override {
    Out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!Out)
      throw TRunFailure("cannot write to standard output");
  }

private:
  std::ostream &Out;
};

} // namespace

void WriteList(const TListContents &found, const TOutputOptions &options, std::ostream &out,
               std::span<const TExtraColumn> extras) {
  // The filter narrows the list itself, before it is sorted and written: the
  // scout list keeps the narrowed list's order and the text table measures
  // its columns over it, as the desktop program saves the rows it shows.
  std::optional<TListContents> narrowed;
  if (options.Filter)
    narrowed = QuickFiltered(found, *options.Filter);
  const TListContents &contents = narrowed ? *narrowed : found;
  std::vector<std::int32_t> rows;
  if (options.SortColumn >= 0) {
    rows = SortedRows(contents, options.SortColumn, options.Direction);
  } else {
    rows.resize(static_cast<std::size_t>(contents.Count()));
    std::iota(rows.begin(), rows.end(), 0);
  }
  std::function<void(TOutput &)> fill;
  switch (options.Format) {
  case TListFormat::File: {
    TExportRequest request{contents,           options.Columns,     rows,
                           options.Interested, options.CsvEncoding, options.Title};
    // The extras' texts are UTF-8 here and the list's windows-1252 there.
    for (const TExtraColumn &extra : extras)
      if (extra.InCsv)
        request.CsvExtras.push_back(
            {Utf8ToWindows1252(extra.Caption), [&extra](const TStaffRecord &person) {
               return Utf8ToWindows1252(extra.Text(person));
             }});
    fill = [&, request = std::move(request)](TOutput &output) {
      options.FileFormat->Write(output, request);
    };
    break;
  }
  case TListFormat::Json:
    fill = [&](TOutput &output) { WriteListJson(output, contents, options.Columns, rows, extras); };
    break;
  case TListFormat::Table:
    fill = [&](TOutput &output) {
      WriteListTable(output, contents, options.Columns, rows, extras);
    };
    break;
  }
  WriteOutput(options.Out, out, fill);
}

void WriteOutput(const std::optional<std::filesystem::path> &path, std::ostream &out,
                 const std::function<void(TOutput &)> &fill) {
  if (path) {
    ReplaceFile(*path, fill);
  } else {
    TStreamOutput output(out);
    fill(output);
  }
}

} // namespace talvoran::cli
