#include "sample/game_dates.h"

#include <algorithm>

#include "sample/world.h"

namespace talvoran::sample {

namespace {

// Days from 1 January of year 1 to 1 January of `year` (proleptic Gregorian).
std::int64_t DaysBefore(int year) {
  const std::int64_t y = year - 1;
  return 365 * y + y / 4 - y / 100 + y / 400;
}

int DaysInMonth(int month, int year) { // month 0..11
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 1 && IsLeapYear(year) ? 29 : Days[month];
}

} // namespace

int DaysInYear(int year) {
  return IsLeapYear(year) ? 366 : 365;
}

std::int64_t DayNumber(const TGameDate &date) {
  return DaysBefore(date.Year) + date.Day;
}

TGameDate FromDayNumber(std::int64_t number) {
  int year = static_cast<int>(number / 365) + 1; // never too early by more than a few
  while (DaysBefore(year) > number)
    --year;
  while (DaysBefore(year + 1) <= number)
    ++year;
  return MakeDate(static_cast<std::uint16_t>(number - DaysBefore(year)),
                  static_cast<std::uint16_t>(year));
}

TGameDate AddDays(const TGameDate &date, std::int64_t days) {
  return FromDayNumber(DayNumber(date) + days);
}

TGameDate AddYears(const TGameDate &date, int years) {
  const int year = date.Year + years;
  const int day = std::min<int>(date.Day, DaysInYear(year) - 1);
  return MakeDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(year));
}

int AgeOn(const TGameDate &reference, const TGameDate &birth) {
  return reference.Year - birth.Year - (reference.Day < birth.Day ? 1 : 0);
}

int MonthOf(const TGameDate &date) {
  int month = 0;
  for (int day = date.Day; month < 11 && day >= DaysInMonth(month, date.Year);)
    day -= DaysInMonth(month++, date.Year);
  return month;
}

TGameDate AddMonths(const TGameDate &date, int months) {
  const int from = MonthOf(date);
  int day = date.Day; // then the day of the month, from 0
  for (int m = 0; m < from; ++m)
    day -= DaysInMonth(m, date.Year);
  const int target = date.Year * 12 + from + months;
  const int year = target / 12;
  const int month = target % 12;
  day = std::min(day, DaysInMonth(month, year) - 1);
  for (int m = 0; m < month; ++m)
    day += DaysInMonth(m, year);
  return MakeDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(year));
}

int FirstOfJuly(int year) {
  return IsLeapYear(year) ? 182 : 181;
}

TGameDate BirthDateForAge(const TGameDate &today, int age, int dayOfYear) {
  // Day 365 exists only in leap years; keeping below it makes every year fit.
  const int day = std::clamp(dayOfYear, 0, 364);
  // Born after today's day of the year: the birthday is still to come, so
  // the birth year is one earlier.
  const int year = today.Year - age - (day > today.Day ? 1 : 0);
  return MakeDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(year));
}

} // namespace talvoran::sample
