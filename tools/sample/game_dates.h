// Date arithmetic for the generator: game dates (day of the year from 0,
// year) to and from a running day number, and birth dates for a wanted age.
#pragma once

#include <cstdint>

#include "data/records.h"

namespace talvoran::sample {

int DaysInYear(int year);
// A running day number (days since 1 January of year 1).
std::int64_t DayNumber(const TGameDate &date);
TGameDate FromDayNumber(std::int64_t number);
TGameDate AddDays(const TGameDate &date, std::int64_t days);
// The same day of the year `years` later (the last day when that year is
// shorter), as a contract of whole years ends.
TGameDate AddYears(const TGameDate &date, int years);
// A birth date at which a person is exactly `age` whole years old on `today`
// (a birthday counts as reached on its day of the year), on day `dayOfYear`
// (0..364) of the birth year.
TGameDate BirthDateForAge(const TGameDate &today, int age, int dayOfYear);
// Whole years between birth and reference, counted as the program does.
int AgeOn(const TGameDate &reference, const TGameDate &birth);
// The same day of the month `months` later (the month's last day when that
// month is shorter).
TGameDate AddMonths(const TGameDate &date, int months);
// The month of the date, 0 (January) to 11.
int MonthOf(const TGameDate &date);
// Day of the year of 1 July, when seasons and most contracts start.
int FirstOfJuly(int year);

} // namespace talvoran::sample
