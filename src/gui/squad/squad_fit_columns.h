// TSquadFitColumns: the one column "Squad Fit" the result list has while the
// user's own club is chosen: each player's best-class rating against the best
// his class has at the club ("+4.21 (W)", squad/squad_fit.h). Hidden until the
// user shows it from the header's menu; empty for a player without a class,
// who sorts last either way.
#pragma once

#include <optional>

#include "list/list_columns.h"
#include "squad/squad_fit.h"

namespace talvoran {

class TSquadFitColumns final : public TListColumns {
public:
  explicit TSquadFitColumns(const TListContents &list) : List(list) {}

  // The club's fit, worked out for the store's profile now; none empties
  // every cell.
  void SetFit(std::optional<TSquadFit> fit) { Fit = std::move(fit); }
  const std::optional<TSquadFit> &SquadFit() const { return Fit; }

  int FirstNumber() const override { return SquadFitColumnNumbers; }
  int Count() const override { return 1; }
  TColumnHeading Heading(int column) const override;
  std::string Text(int column, const TStaffRecord &person) const override;
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override;

private:
  const TListContents &List;
  std::optional<TSquadFit> Fit;
};

} // namespace talvoran
