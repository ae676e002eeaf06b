// How a person is named, once for the result list, the details window and
// the name search. A missing name record gives an empty part, never a
// failure; a common name counts only when it has text.
#pragma once

#include <string>
#include <string_view>

#include "data/records.h"

namespace talvoran {

// The record's text; empty without a record.
std::string_view NameText(const TNameRecord *name);
// The common name when it has text; empty otherwise.
std::string_view CommonNameText(const TStaffRecord &person);

// "First Second": the details window's title; just the one part when the
// other is missing or empty.
std::string FullName(const TStaffRecord &person);
// The common name, else the full name: the details window's caption panel.
std::string DisplayName(const TStaffRecord &person);
// The common name, else "Second, First": the result list's "Name".
std::string ListName(const TStaffRecord &person);
// The same appended to out.
void AppendListName(const TStaffRecord &person, std::string &out);

} // namespace talvoran
