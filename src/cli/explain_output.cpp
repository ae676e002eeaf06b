/*
 * Takes one person's ratings apart class by class, as a JSON array or as printable text. Both
 * forms walk the result of ExplainClasses and look up each class's name and code in the scheme's
 * profile. The text form fixes its column widths before it writes the first line, so the tables of
 * all classes line up.
 */
#include "explain_output.h"

#include <array>
#include <string>

#include "aligned_table.h"
#include "rating/rating_explanation.h"

namespace talvoran::cli {

TJson ExplainJson(const TRatingScheme &scheme, const TStaffRecord &person,
                  const TNumberFormat &format) {
  TJson classes = TJson::array();
  for (const TClassExplanation &explanation : ExplainClasses(scheme, person)) {
    // explanation.Class is an index into this scheme's own class list, so an explanation must not
    // be paired with another scheme's profile.
    const TRatingClass &cls = scheme.Profile().Classes[static_cast<std::size_t>(explanation.Class)];
    TJson terms = TJson::array();
    for (const TExplanationTerm &term : explanation.Terms)
      terms.push_back({{"attribute", Info(term.Input).Name},
                       {"value", term.Value},
                       {"weight", term.Weight},
                       {"points", term.Points}});
    // The rating goes out twice, as a number to compute with and as the formatted text a reader
    // sees; both come from the same value.
    classes.push_back({{"code", cls.Code},
                       {"name", cls.Name},
                       {"plays", explanation.Plays},
                       {"rating", explanation.Rating},
                       {"text", FormatRating(explanation.Rating, format)},
                       {"terms", std::move(terms)}});
  }
  return classes;
}

std::string ExplainText(const TRatingScheme &scheme, const TStaffRecord &person,
                        const TNumberFormat &format) {
  using TAlign = TAlignedTable::TAlign;
  // One layout for every class: as wide as the longest input name and the
  // captions.
  TAlignedTable table(
      {{"  "}, {"  ", TAlign::Right}, {"  ", TAlign::Right}, {"  ", TAlign::Right}});
  const std::array<std::string_view, 4> captions = {"Attribute", "Value", "Weight", "Points"};
  table.Measure(captions);
  // Widening over the whole InputTable, not just the terms shown, makes the width independent of
  // the person and the class.
  for (const TInputInfo &input : InputTable)
    table.Widen(0, InputWords(input.Input).size());
  std::string text = "Rating profile: " + scheme.Profile().Name + "\n";
  for (const TClassExplanation &explanation : ExplainClasses(scheme, person)) {
    const TRatingClass &cls = scheme.Profile().Classes[static_cast<std::size_t>(explanation.Class)];
    text += "\n" + cls.Name + " (" + cls.Code + "): " + FormatRating(explanation.Rating, format) +
            " %" + (explanation.Plays ? "" : " (does not play it)") + "\n";
    // A class without terms gets its heading alone, with no captions over an empty table.
    if (explanation.Terms.empty())
      continue;
    text += table.Line(captions);
    for (const TExplanationTerm &term : explanation.Terms)
      text += table.Line(std::array<std::string, 4>{
          InputWords(term.Input), std::to_string(term.Value), std::to_string(term.Weight),
          FormatRating(term.Points, format)});
  }
  return text;
}

} // namespace talvoran::cli
