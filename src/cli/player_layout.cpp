#include "player_layout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "details/details_grid.h"
#include "details/page_lines.h"
#include "text/ansi.h"
#include "text_width.h"

namespace talvoran::cli {

namespace {

void TrimRight(std::string &line) {
  line.erase(line.find_last_not_of(' ') + 1);
}

std::string Grid(const TPlayerDetails &details, TDetailsPage page) {
  struct TCell {
    std::string Caption, Value;
  };
  std::array<std::array<std::optional<TCell>, 3>, 12> cells{};
  std::array<std::size_t, 3> captionWidth{}, valueWidth{};
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.Page != page)
      continue;
    const std::size_t c = static_cast<std::size_t>(cell.Column - 1);
    TCell text{Windows1252ToUtf8(details.Caption(cell)),
               cell.Field ? Windows1252ToUtf8(details.Text(*cell.Field)) : std::string()};
    captionWidth[c] = std::max(captionWidth[c], DisplayWidth(text.Caption));
    valueWidth[c] = std::max(valueWidth[c], DisplayWidth(text.Value));
    cells[static_cast<std::size_t>(cell.Row - 1)][c] = std::move(text);
  }
  std::string grid;
  for (const auto &row : cells) {
    std::string line;
    for (std::size_t c = 0; c < 3; ++c) {
      const std::size_t width = captionWidth[c] + 1 + valueWidth[c];
      line += "  ";
      if (row[c])
        line += PadRight(row[c]->Caption, captionWidth[c]) + " " +
                PadLeft(row[c]->Value, valueWidth[c]);
      else
        line += std::string(width, ' ');
    }
    TrimRight(line);
    grid += line + "\n";
  }
  return grid;
}

std::string Page(const std::string &labels, const std::string &information) {
  const std::vector<std::string> captions = SplitPageLines(Windows1252ToUtf8(labels));
  const std::vector<std::string> values = SplitPageLines(Windows1252ToUtf8(information));
  std::size_t width = 0;
  for (const std::string &caption : captions)
    width = std::max(width, DisplayWidth(caption));
  std::string page;
  for (std::size_t i = 0; i < std::max(captions.size(), values.size()); ++i) {
    std::string line = "  " + PadRight(i < captions.size() ? captions[i] : "", width) + "  " +
                       (i < values.size() ? values[i] : "");
    TrimRight(line);
    page += line + "\n";
  }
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
