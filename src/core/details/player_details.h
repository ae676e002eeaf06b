// Every text the player details window shows for one person, built without
// any widget: the window's title and the text of each field (the panels, the
// values of both attribute pages, the seven scout ratings and the contract
// and transfer pages; details_fields.h). The window only copies these texts
// into its labels; the command-line tool prints them.
//
// Texts are single-byte (windows-1252) like the file's; multi-line texts
// separate their lines with "\r\n" and have no line break after the last
// line. Money is "£" and the amount grouped with the format's thousands
// separator; ratings use its decimal separator.
//
// Missing links never fail: a missing first or second name, nation, club's
// name on a loan or common name contributes an empty text in its place (the
// common name falls back to the full name). A person without playing data
// gets empty texts for every field of the playing data, the seven ratings
// and the position; the fields of the person himself are still shown.
// Building the texts computes and caches the scout ratings once.
#pragma once

#include <array>
#include <string>

#include "data/records.h"
#include "details_fields.h"
#include "text/number_format.h"

namespace talvoran {

struct TPlayerDetails {
  std::string Title;                                // the window caption: full name and club name
  std::array<std::string, DetailsFieldCount> Texts; // by TDetailsField

  const std::string &Text(TDetailsField field) const {
    return Texts[static_cast<std::size_t>(field)];
  }
};

TPlayerDetails BuildPlayerDetails(const TStaffRecord &person, const TGameDate &currentDate,
                                  const TNumberFormat &format);

} // namespace talvoran
