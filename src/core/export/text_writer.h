// TTextWriter: the common walk of the text exports. WriteList writes the
// result list as the user sees it: a header of the given columns' captions,
// then one line per row, each cell being the list model's CellText. The
// caller passes the visible columns in display order (column indexes 0..75)
// and the rows in display order (list indices); hidden columns are simply not
// passed. Subclasses decide how header cells, cells and line ends look
// through the eight operations below.
//
// Texts are single-byte and written unconverted; lines end with CR LF.
// WriteList() replaces the file safely (safe_file.h) and throws TExportError;
// WriteList(output) writes the same bytes to any output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "output.h"
#include "results/list_contents.h"
#include "safe_file.h"

namespace talvoran {

class TTextWriter {
public:
  // Throws std::out_of_range for a column outside 0..75 or a row that is not
  // an index of contents. contents must outlive the writer.
  TTextWriter(std::filesystem::path fileName, const TListContents &contents,
              std::vector<int> columns, std::vector<std::int32_t> rows,
              TSafeFileOptions options = {});
  virtual ~TTextWriter() = default;
  TTextWriter(const TTextWriter &) = delete;
  TTextWriter &operator=(const TTextWriter &) = delete;

  void WriteList();
  void WriteList(TOutput &output);

protected:
  virtual void BeginHeader() = 0;
  virtual void WriteHeaderCell(std::string_view caption, int column) = 0;
  virtual void EndHeader() = 0;
  virtual void BeginBody() = 0;
  virtual void BeginRow() = 0;
  virtual void WriteCell(std::string_view text) = 0;
  virtual void EndRow() = 0;
  virtual void EndBody() = 0;

  // For the operations, while WriteList runs.
  void Write(std::string_view bytes);
  void WriteSpaces(std::size_t count);
  void EndLine();
  const TListContents &Contents() const { return *Model; }
  const TStaffRecord *CurrentPerson() const { return Person; }

private:
  const TListContents *Model;
  std::filesystem::path FileName;
  std::vector<int> Columns;
  std::vector<std::int32_t> Rows;
  TSafeFileOptions Options;
  TOutput *Output = nullptr;
  const TStaffRecord *Person = nullptr;
};

} // namespace talvoran
