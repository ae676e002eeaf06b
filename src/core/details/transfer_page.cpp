/*
 * Builds captions and values as two parallel texts, where line n of one belongs to line n of the
 * other. Every caption added therefore needs exactly one value, even if only "-".
 */
#include <string>

#include "details_pages.h"
#include "page_lines.h"
#include "text/value_text.h"

namespace talvoran {

TPageTexts BuildTransferPage(const TStaffRecord &person, const TNumberFormat &format) {
  TPageLines labels, values;
  const TContractRecord *contract = person.Contract;
  labels.Add("Availability");
  labels.Add("Value");
  if (contract != nullptr) {
    values.Add(TransferStatusToStr(contract->TransferStatus));
    values.Add(FormatMoney(person.Value, format));
  } else {
    // Without a contract the value is not known either.
    values.Add("Unknown");
    // The literal is split because a hex escape takes every hex digit that follows: "\xA30" would
    // be read as one character.
    values.Add("\xA3"
               "0");
  }
  if (person.SecondNation != nullptr) {
    labels.Add("Second Nationality");
    values.Add(person.SecondNation->Nationality.View());
  }
  labels.Add("Future");
  if (contract != nullptr && contract->LeavingOnBosman != 0)
    values.Add("Leaving the club under the Bosman ruling on " + GameDateToStr(contract->EndDate));
  else
    values.Add("-");
  return {labels.Str(), values.Str()};
}

} // namespace talvoran
