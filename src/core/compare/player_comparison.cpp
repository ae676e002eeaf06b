/*
 * Builds the comparison table of several players from their finished details texts. ComparePlayers
 * checks the persons, builds the details of each, then appends rows group by group through
 * TRowBuilder, which calls small functions once per person and stores the results. Rows of scores
 * also get numbers, from which MarkBest finds the leaders. In every row, position p of Texts,
 * Values and IsBest belongs to Persons[p], and that shared index is what the rest relies on.
 */
#include "player_comparison.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "details/details_grid.h"
#include "details/page_lines.h"
#include "text/ansi.h"
#include "text/person_names.h"

namespace talvoran {

namespace {

using F = TDetailsField;

// The value line beside the caption line named caption on a details page.
std::string PageLine(const TPlayerDetails &details, F labels, F information,
                     std::string_view caption) {
  // The two texts are parallel: line i of the values belongs to line i of the captions. The loop
  // stops at the shorter one, the first matching caption wins, and a caption that is not found
  // gives an empty text.
  const std::vector<std::string> captions = SplitPageLines(details.Text(labels));
  const std::vector<std::string> values = SplitPageLines(details.Text(information));
  for (std::size_t i = 0; i < captions.size() && i < values.size(); ++i)
    if (captions[i] == caption)
      return values[i];
  return {};
}

// The age as the birth line shows it: "Born 12.3.1980 (Age 21). ...".
std::string AgeText(const TPlayerDetails &details) {
  const std::string &born = details.Text(F::Born);
  constexpr std::string_view marker = "(Age ";
  const std::size_t start = born.find(marker);
  if (start == std::string::npos)
    return {};
  // For "Born 12.3.1980 (Age 21)" the marker starts at 15, so from is 20, the bracket closes at 22
  // and two characters, "21", are taken.
  const std::size_t from = start + marker.size();
  return born.substr(from, born.find(')', from) - from);
}

// The whole text must be a number: "15" gives 15, while "15 %" and an empty text give no value. A
// person without a value is passed over when the best is sought.
std::optional<double> WholeNumber(const std::string &text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

std::string WithoutColon(std::string_view caption) {
  if (!caption.empty() && caption.back() == ':')
    caption.remove_suffix(1);
  return std::string(caption);
}

std::string WithoutBlanks(std::string_view text) {
  std::string result;
  for (const char c : text)
    if (c != ' ')
      result += c;
  return result;
}

// Finds the best value first and marks in a second pass, so ties are all marked: 14, none, 17, 17
// with Highest marks the last two. Without any value nobody is marked. The exact comparison of
// doubles is sound because top is a copy of one of the values.
std::vector<bool> MarkBest(const std::vector<std::optional<double>> &values, TBestValue best) {
  std::vector<bool> marked(values.size(), false);
  if (best == TBestValue::None)
    return marked;
  std::optional<double> top;
  for (const std::optional<double> &value : values)
    if (value && (!top || (best == TBestValue::Highest ? *value > *top : *value < *top)))
      top = value;
  for (std::size_t i = 0; i < values.size(); ++i)
    marked[i] = top && values[i] && *values[i] == *top;
  return marked;
}

// Keeps a reference to the comparison and takes the number of columns from its Persons, so these
// must be filled before the first row is built.
class TRowBuilder {
public:
  explicit TRowBuilder(const TPlayerComparison &comparison) : Comparison(comparison) {}

  // A row of texts only; text(p) gives person p's text.
  template <typename TText>
  TComparisonRow Facts(std::string key, std::string caption, TComparisonGroup group, TText text,
                       std::optional<TDetailsField> field = std::nullopt) const {
    TComparisonRow row;
    row.Key = std::move(key);
    row.Caption = std::move(caption);
    row.Group = group;
    row.Field = field;
    for (std::size_t p = 0; p < Comparison.Persons.size(); ++p) {
      row.Texts.push_back(text(p));
      // An empty value per person keeps Values as long as Texts, so Scores can assign by index and
      // readers can index any row alike.
      row.Values.emplace_back();
    }
    row.IsBest.assign(row.Texts.size(), false);
    return row;
  }

  // A row of scores: value(p) gives person p's figure.
  template <typename TText, typename TValue>
  TComparisonRow Scores(std::string key, std::string caption, TComparisonGroup group,
                        TBestValue best, TText text, TValue value,
                        std::optional<TDetailsField> field = std::nullopt) const {
    // Starts from a row of facts and then overwrites its empty values and marks.
    TComparisonRow row = Facts(std::move(key), std::move(caption), group, text, field);
    row.Best = best;
    for (std::size_t p = 0; p < row.Texts.size(); ++p)
      row.Values[p] = value(p);
    row.IsBest = MarkBest(row.Values, best);
    return row;
  }

private:
  const TPlayerComparison &Comparison;
};

// What names the compared players in headers and legends: the display name,
// and for players who share it (five "Kiko"s), what tells them apart in
// brackets: the full name, then the club as well where that is shared too.
std::vector<std::string> DistinctNames(std::span<const TStaffRecord *const> people) {
  const std::size_t count = people.size();
  std::vector<std::string> names(count);
  std::vector<std::vector<std::string>> extras(count);
  // With the name "Kiko" and the extras A and B this gives "Kiko (A, B)"; without extras it is the
  // bare name.
  const auto label = [&](std::size_t p) {
    std::string text = names[p];
    for (std::size_t e = 0; e < extras[p].size(); ++e)
      text += (e == 0 ? " (" : ", ") + extras[p][e];
    return extras[p].empty() ? text : text + ")";
  };
  // By another person: one compared twice is no twin of himself.
  const auto shared = [&](std::size_t p) {
    const std::string own = label(p);
    for (std::size_t q = 0; q < count; ++q)
      if (people[q] != people[p] && label(q) == own)
        return true;
    return false;
  };
  // Each step adds to the players still shared once the step before is in.
  const auto tellApart = [&](const auto &extra) {
    // All twins are found before any extra is added. Were both done in one pass, extending the
    // first Kiko would make the second look unique, and he would stay without his full name.
    std::vector<bool> twins(count);
    for (std::size_t p = 0; p < count; ++p)
      twins[p] = shared(p);
    // An extra that is empty or only repeats the display name is left out; such players remain
    // shared and go on to the club step.
    for (std::size_t p = 0; p < count; ++p)
      if (twins[p])
        if (std::string text = extra(*people[p]); !text.empty() && text != names[p])
          extras[p].push_back(std::move(text));
  };
  for (std::size_t p = 0; p < count; ++p)
    names[p] = DisplayName(*people[p]);
  tellApart([](const TStaffRecord &person) { return FullName(person); });
  // Runs second because shared compares the labels as extended by the full names, so only players
  // still alike get their club.
  tellApart([](const TStaffRecord &person) {
    return person.Club ? std::string(person.Club->Name.View()) : std::string("no club");
  });
  std::vector<std::string> labels;
  for (std::size_t p = 0; p < count; ++p)
    labels.push_back(label(p));
  return labels;
}

// Every page other than Profile counts as Hidden.
TComparisonGroup GroupOf(TDetailsPage page) {
  return page == TDetailsPage::Profile ? TComparisonGroup::Profile : TComparisonGroup::Hidden;
}

} // namespace

std::vector<int> TComparisonRow::BestPositions() const {
  std::vector<int> positions;
  for (std::size_t p = 0; p < IsBest.size(); ++p)
    if (IsBest[p])
      positions.push_back(static_cast<int>(p));
  return positions;
}

// Relies on ComparePlayers adding the rating rows in class order. A missing value becomes 0 rather
// than being skipped, so entry c still belongs to class c. A p beyond the persons throws through
// at().
std::vector<double> TPlayerComparison::ClassRatings(std::size_t p) const {
  std::vector<double> ratings;
  for (const TComparisonRow &row : Rows)
    if (row.Group == TComparisonGroup::Ratings)
      ratings.push_back(row.Values.at(p).value_or(0));
  return ratings;
}

TPlayerComparison ComparePlayers(std::span<const TStaffRecord *const> persons,
                                 const TGameDate &currentDate, const TRatingScheme &scheme,
                                 const TNumberFormat &format) {
  if (persons.size() < MinCompared || persons.size() > MaxCompared)
    throw std::invalid_argument("a comparison takes 2 to 6 players");
  // Everyone is checked before any details are built, so the code below can rely on playing data
  // being there.
  for (const TStaffRecord *person : persons)
    if (person == nullptr || person->Player == nullptr)
      throw std::invalid_argument("a compared person has no playing data");

  TPlayerComparison comparison;
  comparison.Persons.assign(persons.begin(), persons.end());
  for (const TStaffRecord *person : persons)
    comparison.Details.push_back(BuildPlayerDetails(*person, currentDate, format, scheme));
  // These references point into comparison. Persons and Details must not grow from here on; only
  // Rows and the class lists do.
  const auto &details = comparison.Details;
  const auto &people = comparison.Persons;
  const TRowBuilder build(comparison);
  auto &rows = comparison.Rows;

  using G = TComparisonGroup;
  const std::vector<std::string> names = DistinctNames(people);
  rows.push_back(build.Facts("Name", "Name", G::Profile, [&](std::size_t p) { return names[p]; }));
  rows.push_back(
      build.Facts("Age", "Age", G::Profile, [&](std::size_t p) { return AgeText(details[p]); }));
  rows.push_back(build.Facts("Club", "Club", G::Profile, [&](std::size_t p) {
    return people[p]->Club ? std::string(people[p]->Club->Name.View()) : std::string();
  }));
  rows.push_back(build.Facts("Nation", "Nation", G::Profile, [&](std::size_t p) {
    return people[p]->Nation ? std::string(people[p]->Nation->Nationality.View()) : std::string();
  }));
  rows.push_back(build.Facts(
      "Position", "Position", G::Profile,
      [&](std::size_t p) { return details[p].Text(F::Position); }, F::Position));

  // The order of the grid cells decides the order of the attribute rows.
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.Kind != TDetailsCellKind::Attribute)
      continue;
    const F field = *cell.Field;
    const TBestValue best = field == F::InjuryProneness || field == F::Dirtiness
                                ? TBestValue::Lowest
                                : TBestValue::Highest;
    // Text and number come from the same details text, so the marks follow the figures shown, not
    // the stored attributes.
    rows.push_back(build.Scores(
        std::string(DetailsFieldName(field)), WithoutColon(cell.Caption), GroupOf(cell.Page), best,
        [&](std::size_t p) { return details[p].Text(field); },
        [&](std::size_t p) { return WholeNumber(details[p].Text(field)); }, field));
  }

  // The class ratings are the details texts' own, so the two windows agree.
  for (int c = 0; c < scheme.ClassCount(); ++c) {
    // The class name is kept in UTF-8 in ClassNames, while the row's caption and key use
    // windows-1252 like the other row texts.
    const std::string &name = scheme.Profile().Classes[static_cast<std::size_t>(c)].Name;
    comparison.ClassNames.push_back(name);
    comparison.ClassCodes.push_back(scheme.Profile().Classes[static_cast<std::size_t>(c)].Code);
    const std::string caption = Utf8ToWindows1252(name);
    const auto cls = static_cast<std::size_t>(c);
    rows.push_back(build.Scores(
        "ScoutRating" + WithoutBlanks(caption), caption, G::Ratings, TBestValue::Highest,
        [&](std::size_t p) { return details[p].Ratings[cls].Text; },
        [&](std::size_t p) { return std::optional<double>(details[p].Ratings[cls].Value); }));
  }

  // The contract items are facts, so no numbers are parsed from them; a person whose page lacks
  // the caption gets an empty cell.
  rows.push_back(build.Facts("Value", "Value", G::Contract, [&](std::size_t p) {
    return PageLine(details[p], F::TransferLabels, F::TransferInformation, "Value");
  }));
  rows.push_back(build.Facts("Wage", "Wage", G::Contract, [&](std::size_t p) {
    return PageLine(details[p], F::ContractLabels, F::ContractInformation, "Wages");
  }));
  rows.push_back(build.Facts("Expires", "Expires", G::Contract, [&](std::size_t p) {
    return PageLine(details[p], F::ContractLabels, F::ContractInformation, "Expires");
  }));
  return comparison;
}

} // namespace talvoran
