// The texts the user reads for stored codes and dates. Pure functions of
// their arguments; texts are single-byte (windows-1252) like the file's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records.h"

namespace talvoran {

// "day.month.year", e.g. 5.9.1980; a Day past the year's end runs on into the
// following months while the stored Year is printed.
std::string GameDateToStr(const TGameDate &date);
// The calendar day GameDateToStr shows: month and day from 1, the stored Year.
struct TCalendarDay {
  int Year = 0;
  int Month = 1;
  int Day = 1;
};
TCalendarDay GameDateToCalendar(const TGameDate &date);
// Whole years between birth and reference, on 8 bits (wraps to 255).
std::uint8_t GetAge(const TGameDate &reference, const TGameDate &birth);
std::string PositionToShortStr(const TPlayerRecord &player); // "D/DM RC"
std::string PositionToLongStr(const TPlayerRecord &player);  // "Defender/... (Right/Central)"
std::string_view ContractTypeToStr(std::uint8_t code);
std::string_view TransferStatusToStr(std::uint8_t code);
std::string_view SquadStatusToShortStr(std::uint8_t code);
std::string_view SquadStatusToLongStr(std::uint8_t code);

} // namespace talvoran
