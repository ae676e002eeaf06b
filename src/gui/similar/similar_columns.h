// TSimilarColumns: the one column "Similarity" the result list has while it
// shows the players most like one ("87.25 %"). It holds each listed
// person's similarity; a person it has none for shows an empty cell and
// sorts below the others.
#pragma once

#include <span>
#include <unordered_map>

#include "list/list_columns.h"
#include "similar/similar_players.h"

namespace talvoran {

class TSimilarColumns final : public TListColumns {
public:
  explicit TSimilarColumns(const TListContents &list) : List(list) {}

  void SetSimilarities(std::span<const TSimilarPlayer> ranked);
  void Clear() { Values.clear(); }

  int FirstNumber() const override { return SimilarColumnNumbers; }
  int Count() const override { return 1; }
  TColumnHeading Heading(int column) const override;
  std::string Text(int column, const TStaffRecord &person) const override;
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override;

private:
  double ValueOf(const TStaffRecord *person) const;

  const TListContents &List;
  std::unordered_map<const TStaffRecord *, double> Values;
};

} // namespace talvoran
