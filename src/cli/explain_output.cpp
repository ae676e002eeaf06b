#include "explain_output.h"

#include <algorithm>

#include "rating/rating_explanation.h"
#include "text_width.h"

namespace talvoran::cli {

TJson ExplainJson(const TRatingScheme &scheme, const TStaffRecord &person,
                  const TNumberFormat &format) {
  TJson classes = TJson::array();
  for (const TClassExplanation &explanation : ExplainClasses(scheme, person)) {
    const TRatingClass &cls = scheme.Profile().Classes[static_cast<std::size_t>(explanation.Class)];
    TJson terms = TJson::array();
    for (const TExplanationTerm &term : explanation.Terms)
      terms.push_back({{"attribute", Info(term.Input).Name},
                       {"value", term.Value},
                       {"weight", term.Weight},
                       {"points", term.Points}});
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
  std::size_t nameWidth = std::string_view("Attribute").size();
  for (const TInputInfo &input : InputTable)
    nameWidth = std::max(nameWidth, input.Name.size());
  std::string text = "Rating profile: " + scheme.Profile().Name + "\n";
  for (const TClassExplanation &explanation : ExplainClasses(scheme, person)) {
    const TRatingClass &cls = scheme.Profile().Classes[static_cast<std::size_t>(explanation.Class)];
    text += "\n" + cls.Name + " (" + cls.Code + "): " + FormatRating(explanation.Rating, format) +
            " %" + (explanation.Plays ? "" : " (does not play it)") + "\n";
    if (explanation.Terms.empty())
      continue;
    text += "  " + PadRight("Attribute", nameWidth) + "  Value  Weight  Points\n";
    for (const TExplanationTerm &term : explanation.Terms)
      text += "  " + PadRight(Info(term.Input).Name, nameWidth) + "  " +
              PadLeft(std::to_string(term.Value), 5) + "  " +
              PadLeft(std::to_string(term.Weight), 6) + "  " +
              PadLeft(FormatRating(term.Points, format), 6) + "\n";
  }
  return text;
}

} // namespace talvoran::cli
