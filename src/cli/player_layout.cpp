/*
 * Lays out one person's details as terminal text or as JSON. The details hold windows-1252, so
 * their texts are converted to UTF-8 on the way out, and in the text page before their width is
 * measured. PlayerLayout puts together the head lines, two attribute grids and two
 * caption-and-value pages. PlayerJsonObject writes the fields under their names instead, and
 * RatingsJson lists the classes of a profile.
 */
#include "player_layout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "aligned_table.h"
#include "details/details_grid.h"
#include "details/page_lines.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

using TAlign = TAlignedTable::TAlign;

// The three panels of an attribute page side by side, each a caption and
// its value right-aligned after one space; a place without a cell is blank.
std::string Grid(const TPlayerDetails &details, TDetailsPage page) {
  struct TCell {
    std::string Caption, Value;
  };
  // Twelve rows of three panels. DetailsGrid counts rows and columns from 1, so a cell must lie in
  // 1..12 and 1..3 to fit here.
  std::array<std::array<TCell, 3>, 12> cells{};
  TAlignedTable table(
      {{"  "}, {" ", TAlign::Right}, {"  "}, {" ", TAlign::Right}, {"  "}, {" ", TAlign::Right}});
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.Page != page)
      continue;
    // Panel c fills the table's columns 2c and 2c + 1: Column 2 gives c = 1, with its caption in
    // table column 2 and its value in 3.
    const std::size_t c = static_cast<std::size_t>(cell.Column - 1);
    TCell text{Windows1252ToUtf8(details.Caption(cell)),
               cell.Field ? Windows1252ToUtf8(details.Text(*cell.Field)) : std::string()};
    table.Widen(2 * c, DisplayWidth(text.Caption));
    table.Widen(2 * c + 1, DisplayWidth(text.Value));
    cells[static_cast<std::size_t>(cell.Row - 1)][c] = std::move(text);
  }
  // The lines are made only now, since a column's width is known once the last cell has been
  // measured.
  std::string grid;
  for (const auto &row : cells)
    grid += table.Line(std::array<std::string_view, 6>{row[0].Caption, row[0].Value, row[1].Caption,
                                                       row[1].Value, row[2].Caption, row[2].Value});
  return grid;
}

// Each line's caption beside its value.
std::string Page(const std::string &labels, const std::string &information) {
  const std::vector<std::string> captions = SplitPageLines(Windows1252ToUtf8(labels));
  const std::vector<std::string> values = SplitPageLines(Windows1252ToUtf8(information));
  TAlignedTable table({{"  "}, {"  "}});
  // Only the captions are measured: no column follows the values that would have to line up.
  for (const std::string &caption : captions)
    table.Widen(0, DisplayWidth(caption));
  std::string page;
  // Runs to the longer list, so nothing is cut: 3 captions and 5 values make five lines, the last
  // two with a blank caption.
  for (std::size_t i = 0; i < std::max(captions.size(), values.size()); ++i)
    page += table.Line(
        std::array<std::string_view, 2>{i < captions.size() ? captions[i] : std::string_view(),
                                        i < values.size() ? values[i] : std::string_view()});
  return page;
}

} // namespace

std::string PlayerLayout(const TPlayerDetails &details) {
  using F = TDetailsField;
  std::string text;
  text += Windows1252ToUtf8(details.Title) + "\n";
  text += Windows1252ToUtf8(details.Text(F::Caption)) + "\n";
  text += Windows1252ToUtf8(details.Text(F::Born)) + "\n";
  text += Windows1252ToUtf8(details.Text(F::Position)) + "\n";
  text += "\nProfile\n" + Grid(details, TDetailsPage::Profile);
  text += "\nHidden\n" + Grid(details, TDetailsPage::HiddenAttributes);
  text +=
      "\nContract\n" + Page(details.Text(F::ContractLabels), details.Text(F::ContractInformation));
  text +=
      "\nTransfer\n" + Page(details.Text(F::TransferLabels), details.Text(F::TransferInformation));
  return text;
}

TJson PlayerJsonObject(const TPlayerDetails &details) {
  TJson json = TJson::object();
  json["Title"] = Windows1252ToUtf8(details.Title);
  for (const TDetailsField field : DetailsFields()) {
    // A rating key names a built-in class: it stays empty while the rows
    // show other classes ("ratings" has them).
    const bool otherClass = IsRatingField(field) && !details.BuiltInRatingRows;
    json[std::string(DetailsFieldName(field))] =
        otherClass ? std::string() : Windows1252ToUtf8(details.Text(field));
  }
  return json;
}

TJson RatingsJson(const TPlayerDetails &details, const TRatingScheme &ratings) {
  const TRatingProfile &profile = ratings.Profile();
  TJson classes = TJson::array();
  // Classes and ratings are paired by position, so ratings must be the scheme the details were
  // built with. Both lengths are checked because Ratings may be empty: then "classes" is an empty
  // array.
  for (std::size_t c = 0; c < details.Ratings.size() && c < profile.Classes.size(); ++c)
    classes.push_back({{"name", profile.Classes[c].Name},
                       {"code", profile.Classes[c].Code},
                       {"plays", details.Ratings[c].Plays},
                       {"rating", details.Ratings[c].Value},
                       {"text", Windows1252ToUtf8(details.Ratings[c].Text)}});
  return {{"profile", profile.Name}, {"classes", std::move(classes)}};
}

std::string PlayerJson(const TPlayerDetails &details) {
  return JsonDocument(PlayerJsonObject(details));
}

} // namespace talvoran::cli
