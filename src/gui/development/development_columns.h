// TDevelopmentColumns: the columns the result list has while an earlier save
// is loaded: "Ability +/-", "Pot Ability +/-", "Value +/-" and "Scout Rating
// +/-", each a person's gain since the earlier save (progress_columns.h).
// They read the earlier save's comparison whenever asked, so they show what
// it holds at the time, and nothing while it has none.
#pragma once

#include "development/earlier_save.h"
#include "list/list_columns.h"

namespace talvoran {

class TDevelopmentColumns final : public TListColumns {
public:
  // list: the results shown, persons of the game earlier is compared with.
  TDevelopmentColumns(const TEarlierSave &earlier, const TListContents &list)
      : Earlier(earlier), List(list) {}

  int FirstNumber() const override { return DevelopmentColumnNumbers; }
  int Count() const override { return ProgressColumnCount; }
  TColumnHeading Heading(int column) const override;
  std::string Text(int column, const TStaffRecord &person) const override;
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override;

private:
  const TEarlierSave &Earlier;
  const TListContents &List;
};

} // namespace talvoran
