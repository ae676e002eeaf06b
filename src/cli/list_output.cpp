#include "list_output.h"

#include <functional>
#include <string>

#include "cli_errors.h"
#include "export/csv_writer.h"
#include "export/safe_file.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "list_text.h"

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

void WriteList(const TListContents &contents, const TOutputOptions &options, std::ostream &out) {
  const std::vector<std::int32_t> rows =
      SortedRows(contents, options.SortColumn, options.Direction);
  std::function<void(TOutput &)> fill;
  switch (options.Format) {
  case TListFormat::Csv:
    fill = [&](TOutput &output) {
      TCSVWriter(options.Out.value_or(""), contents, options.Columns, rows).WriteList(output);
    };
    break;
  case TListFormat::Txt:
    fill = [&](TOutput &output) {
      TTXTWriter(options.Out.value_or(""), contents, options.Columns, rows).WriteList(output);
    };
    break;
  case TListFormat::Pls:
    fill = [&](TOutput &output) {
      TScoutList(options.Out.value_or(""), contents).Write(output, options.Interested);
    };
    break;
  case TListFormat::Json:
    fill = [&](TOutput &output) { output.Write(ListJson(contents, options.Columns, rows)); };
    break;
  case TListFormat::Table:
    fill = [&](TOutput &output) { output.Write(ListTable(contents, options.Columns, rows)); };
    break;
  }
  if (options.Out) {
    ReplaceFile(*options.Out, fill);
  } else {
    TStreamOutput output(out);
    fill(output);
  }
}

} // namespace talvoran::cli
