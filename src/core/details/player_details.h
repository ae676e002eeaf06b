// Every text the player details window shows for one person, built without
// any widget: the window caption and, in a fixed order, the text of each
// control by its name (the panels, the value labels of both attribute pages,
// the seven scout ratings and the contract and transfer pages). The window
// only copies these texts into its labels; the command-line tool prints them.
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

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "text/number_format.h"

namespace talvoran {

namespace details_control {
constexpr std::string_view PanelCaption = "FpnlCaption";
constexpr std::string_view PanelBorn = "FpnlBorn";
constexpr std::string_view PanelPosition = "FpnlPosition";
constexpr std::string_view ContractLabels = "FlblContractLabels";
constexpr std::string_view ContractInformation = "FlblContractInformation";
constexpr std::string_view TransferLabels = "FlblTransferLabels";
constexpr std::string_view TransferInformation = "FlblTransferInformation";
} // namespace details_control

struct TDetailsText {
  std::string_view Control; // the control's name, e.g. "FlblLongShots"
  std::string Text;
};

struct TPlayerDetails {
  std::string Caption; // the window caption: full name and club name
  // FpnlCaption, FpnlBorn, FpnlPosition, the grid value labels in the order
  // of DetailsGrid(), then the contract and transfer labels.
  std::vector<TDetailsText> Texts;

  // The text of the named control; an empty text for an unknown name.
  const std::string &Text(std::string_view control) const;
};

TPlayerDetails BuildPlayerDetails(const TStaffRecord &person, const TGameDate &currentDate,
                                  const TNumberFormat &format);

} // namespace talvoran
