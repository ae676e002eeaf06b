/*
 * Builds the contract page as two parallel texts, captions and values, that are read side by side
 * line by line. BuildContractPage fills both in step and takes the bonus and clause blocks, which
 * vary in length, from helpers that return at least one line. Nothing is kept between calls: the
 * page depends on the person, the current date and the number format alone.
 */
#include <string>
#include <vector>

#include "details_pages.h"
#include "page_lines.h"
#include "text/contract_protection.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

std::string_view NameOf(const TClubRecord *club) {
  return club != nullptr ? club->ShortName.View() : std::string_view();
}

std::vector<std::string> BonusLines(const TContractRecord &contract, const TNumberFormat &format) {
  struct TBonus {
    std::int32_t Amount;
    const char *Text;
  };
  const TBonus bonuses[] = {{contract.GoalBonus, " Goal Bonus"},
                            {contract.AssistBonus, " Assist Bonus"},
                            {contract.CleanSheetBonus, " Clean Sheet Bonus"}};
  std::vector<std::string> lines;
  // Only -1 leaves a bonus out; an amount of 0 still gets its line.
  for (const TBonus &bonus : bonuses)
    if (bonus.Amount != -1)
      lines.push_back(FormatMoney(bonus.Amount, format) + bonus.Text);
  if (lines.empty())
    lines.emplace_back("None");
  return lines;
}

std::vector<std::string> ClauseLines(const TContractRecord &contract, const TNumberFormat &format) {
  struct TClause {
    std::uint8_t Flag;
    const char *Text;
  };
  const TClause clauses[] = {{contract.NonPromotionRelease, "Non Promotion Release Clause ("},
                             {contract.RelegationRelease, "Relegation Release Clause ("},
                             {contract.MinimumFeeRelease, "Minimum Fee Release Clause ("},
                             {contract.NonPlayingRelease, "Non Playing Release Clause ("},
                             {contract.ManagerJobRelease, "Manager Job Release Clause ("}};
  // The contract holds one release fee, so every clause present shows the same amount. The clause
  // texts end in an open bracket, which the loop closes after the fee.
  const std::string fee = FormatMoney(contract.ReleaseFee, format);
  std::vector<std::string> lines;
  for (const TClause &clause : clauses)
    if (clause.Flag != 0)
      lines.push_back(clause.Text + fee + ")");
  if (lines.empty())
    lines.emplace_back("None");
  return lines;
}

} // namespace

std::string ProtectedText(const TContractRecord &contract, const TGameDate &dateOfBirth,
                          const TGameDate &currentDate) {
  if (ContractProtected(contract, dateOfBirth, currentDate))
    return "Yes";
  return "No (At least " + std::to_string(ProtectedYears(contract, dateOfBirth)) +
         " years since start of contract)";
}

TPageTexts BuildContractPage(const TStaffRecord &person, const TGameDate &currentDate,
                             const TNumberFormat &format) {
  TPageLines labels, values;
  labels.Add("Type");
  labels.Add("Wages");
  const TContractRecord *contract = person.Contract;
  if (contract == nullptr) {
    // With Type and Wages already added this makes five captions, matching the five values below;
    // change both lists together.
    for (const char *label : {"Expires", "Bonuses", "Clauses"})
      labels.Add(label);
    for (const char *value : {"N/A", "-", "-", "None", "None"})
      values.Add(value);
    return {labels.Str(), values.Str()};
  }

  values.Add(ContractTypeToStr(contract->ContractType));
  values.Add(FormatMoney(contract->WeeklyWage, format) + " per week");
  labels.Add("Started");
  values.Add(GameDateToStr(contract->StartDate));
  labels.Add("Protected");
  values.Add(ProtectedText(*contract, person.DateOfBirth, currentDate));
  labels.Add("Expires");
  values.Add(GameDateToStr(contract->EndDate));
  if (person.LoanContract != nullptr) {
    labels.Add("Loan Details");
    // During a loan, person.Contract is the one with the lending club, so the club comes from
    // there, while the end date comes from the loan contract. The Expires line above therefore
    // still shows the lending club's date.
    values.Add("On loan from " + std::string(NameOf(contract->Club)) + " until " +
               GameDateToStr(person.LoanContract->EndDate));
  }
  labels.Add("Squad Status");
  values.Add(SquadStatusToLongStr(contract->SquadStatus));

  // Each caption stands beside the first of its value lines; the lines
  // below it carry no caption.
  const std::vector<std::string> bonuses = BonusLines(*contract, format);
  labels.Add("Bonuses");
  // Starts at 1 because the first bonus shares the caption's line. Three bonuses give two blank
  // captions, which keeps Clauses beside the first clause line.
  for (std::size_t i = 1; i < bonuses.size(); ++i)
    labels.Add("");
  for (const std::string &line : bonuses)
    values.Add(line);
  // The last caption needs no blank lines after it, as no caption follows that could slip out of
  // step.
  labels.Add("Clauses");
  for (const std::string &line : ClauseLines(*contract, format))
    values.Add(line);
  return {labels.Str(), values.Str()};
}

} // namespace talvoran
