#include "player_details.h"

#include "details_cell_values.h"
#include "details_grid.h"
#include "details_pages.h"
#include "text/person_names.h"
#include "text/scout_rating.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

std::string Counted(int count, const char *one, const char *many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

// "Born 12.3.1980 (Age 21). English (5 caps/1 goal)."
std::string BornText(const TStaffRecord &person, const TGameDate &currentDate) {
  std::string text = "Born " + GameDateToStr(person.DateOfBirth) + " (Age " +
                     std::to_string(GetAge(currentDate, person.DateOfBirth)) + "). ";
  if (person.Nation != nullptr)
    text += person.Nation->Nationality.View();
  if (person.InternationalApps != 0) {
    text += " (" + Counted(person.InternationalApps, " cap", " caps");
    if (person.InternationalGoals != 0)
      text += "/" + Counted(person.InternationalGoals, " goal", " goals");
    text += ")";
  }
  return text + ".";
}

} // namespace

TPlayerDetails BuildPlayerDetails(const TStaffRecord &person, const TGameDate &currentDate,
                                  const TNumberFormat &format) {
  TPlayerDetails details;
  details.Title = FullName(person);
  std::string panel = DisplayName(person);
  if (person.Club != nullptr) {
    panel += " (" + std::string(person.Club->ShortName.View()) + ")";
    details.Title += " (" + std::string(person.Club->Name.View()) + ")";
  }

  if (person.Player != nullptr && !person.Player->ScoutRatingsValid)
    CalculateScoutRatings(person);

  const auto text = [&details](TDetailsField field) -> std::string & {
    return details.Texts[static_cast<std::size_t>(field)];
  };
  text(TDetailsField::Caption) = std::move(panel);
  text(TDetailsField::Born) = BornText(person, currentDate);
  if (person.Player != nullptr)
    text(TDetailsField::Position) = PositionToLongStr(*person.Player);

  const auto grid = DetailsGrid();
  for (std::size_t i = 0; i < grid.size(); ++i)
    if (grid[i].Field)
      text(*grid[i].Field) = DetailsCellText(i, person, format);

  TPageTexts contract = BuildContractPage(person, currentDate, format);
  text(TDetailsField::ContractLabels) = std::move(contract.Labels);
  text(TDetailsField::ContractInformation) = std::move(contract.Information);
  TPageTexts transfer = BuildTransferPage(person, format);
  text(TDetailsField::TransferLabels) = std::move(transfer.Labels);
  text(TDetailsField::TransferInformation) = std::move(transfer.Information);
  return details;
}

} // namespace talvoran
