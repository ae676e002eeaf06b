// TCSVWriter: the result list as semicolon-separated text (".csv"): one line
// of captions, then one line per row, fields separated by ";". A field that
// contains ";", a double quote, CR or LF is written in double quotes with its
// quotes doubled, so such a text stays one field; every other field is
// written exactly as it is.
//
// The texts are windows-1252 bytes as the saved game holds them; with
// TCsvEncoding::Utf8 the file starts with a UTF-8 byte-order mark (which
// spreadsheets take as the encoding) and every text is converted to UTF-8.
// The dialect is the same either way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "text_writer.h"

namespace talvoran {

// One field as the writer writes it: quoted when it must be, else unchanged.
void WriteCsvField(TOutputBuffer &out, std::string_view text);

enum class TCsvEncoding { Windows1252, Utf8 };

// A column after the list's own, worked out by its caller (a squad fit): its
// caption and a person's cell, windows-1252 like the list's texts.
struct TCsvExtraColumn {
  std::string Caption;
  std::function<std::string(const TStaffRecord &)> Text;
};

class TCSVWriter final : public TTextWriter {
public:
  // extras come after columns, in their order.
  TCSVWriter(const TListContents &contents, std::vector<int> columns,
             std::vector<std::int32_t> rows, TCsvEncoding encoding = TCsvEncoding::Windows1252,
             std::vector<TCsvExtraColumn> extras = {});

protected:
  void WriteHeader(TOutputBuffer &out, std::span<const int> columns) override;
  void WriteRow(TOutputBuffer &out, TRowScratch &scratch,
                const TStaffRecord &person) const override;

private:
  // converted holds a text's UTF-8 form, reused cell after cell.
  void WriteText(TOutputBuffer &out, std::string_view text, std::string &converted) const;

  std::size_t CallerColumns() const override { return Extras.size(); }

  TCsvEncoding Encoding;
  std::vector<TCsvExtraColumn> Extras;
};

} // namespace talvoran
