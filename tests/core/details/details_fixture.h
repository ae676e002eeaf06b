// A person with names, nation, club, playing data and a contract, built in
// the test, for the details texts tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "rating/rating_scheme.h"
#include "text/number_format.h"

namespace talvoran::testing_details {

// Builds a small linked set of records in memory, so that the details tests need no saved game.
// Date and Name make the single values, and TDetailsWorld owns the records and points Person at
// them. Tests then change its fields and attach what the constructor leaves out, such as the
// contract, the loan, the common name or the second nation.
inline TGameDate Date(int day, int year, int leap = 0) {
  TGameDate date;
  date.Day = static_cast<std::uint16_t>(day);
  date.Year = static_cast<std::uint16_t>(year);
  date.LeapYear = leap;
  return date;
}

inline TNameRecord Name(std::string_view text) {
  TNameRecord name;
  name.Name.Assign(text);
  return name;
}

// Person and Contract point at members of the same object, so a copied world would still refer to
// the records of the first one.
struct TDetailsWorld {
  TNameRecord First = Name("Adam");
  TNameRecord Second = Name("Smith");
  TNameRecord Common = Name("Smithy");
  TNationRecord England, Wales;
  TClubRecord Club, Lender;
  TPlayerRecord Player;
  TContractRecord Contract, Loan;
  TStaffRecord Person;
  TGameDate Now = Date(100, 2001);
  // Decimal separator first, then the thousands separator.
  TNumberFormat Format{".", ","};
  TRatingScheme Ratings; // the built-in profile unless a test sets another

  TDetailsWorld() {
    England.ShortName.Assign("England");
    England.Nationality.Assign("English");
    Wales.ShortName.Assign("Wales");
    Wales.Nationality.Assign("Welsh");
    Club.Name.Assign("Kelford Rovers Football Club");
    Club.ShortName.Assign("Kelford");
    Lender.Name.Assign("Ashby Town Football Club");
    Lender.ShortName.Assign("Ashby");

    Person.FirstName = &First;
    Person.SecondName = &Second;
    Person.Nation = &England;
    Person.Club = &Club;
    Person.Player = &Player;
    Person.DateOfBirth = Date(71, 1980, 1); // 12.3.1980
    Person.Value = 1250000;

    Contract.Club = &Club;
    Contract.ContractType = 0x02;
    Contract.WeeklyWage = 12500;
    // -1 means no bonus; 0 would appear as a bonus of nothing.
    Contract.GoalBonus = -1;
    Contract.AssistBonus = -1;
    Contract.CleanSheetBonus = -1;
    Contract.ReleaseFee = 2000000;
    Contract.StartDate = Date(0, 2000);
    // The leap flag matters here: day 180, counted from 0, is 29 June in a leap year and 30 June
    // otherwise.
    Contract.EndDate = Date(180, 2004, 1);
    Contract.SquadStatus = 0x20;
    Contract.TransferStatus = 0;
  }
};

} // namespace talvoran::testing_details
