// Which players' development (the matches of a TProgress) to list, and in
// what order, for the command-line tool and the desktop program alike: the
// persons a search of the newer save kept, at least a minimum ability gain,
// sorted stably by one key. Rows with equal keys keep the order they came in
// (the search's).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "progress.h"

namespace talvoran {

enum class TProgressKey { AbilityGain, PotentialGain, ValueGain, RatingGain, Name, Age };

struct TProgressOrder {
  TProgressKey Key = TProgressKey::AbilityGain;
  // Largest first (gains, ages) or Z to A (names).
  bool Descending = true;
};

// The key's text: "ability-gain", "potential-gain", "value-gain",
// "rating-gain", "name", "age".
std::string_view ProgressKeyName(TProgressKey key);
// The order a key sorts in when none is asked for: the largest gain first,
// names A to Z, the youngest first.
TProgressOrder DefaultOrder(TProgressKey key);
// "KEY", "KEY:asc" or "KEY:desc"; nullopt for anything else.
std::optional<TProgressOrder> ParseProgressOrder(std::string_view text);

struct TProgressFilter {
  std::optional<std::int32_t> MinAbilityGain; // may be negative
};

bool Passes(const TProgressFilter &filter, const TProgressRow &row);

// The rows of those persons (of the newer save; persons without a match are
// skipped) that pass the filter, in the given order.
std::vector<const TProgressRow *> ListProgress(const TProgress &progress,
                                               std::span<const TStaffRecord *const> persons,
                                               const TProgressFilter &filter,
                                               const TProgressOrder &order);
// The same over every match.
std::vector<const TProgressRow *>
ListProgress(const TProgress &progress, const TProgressFilter &filter, const TProgressOrder &order);

// Sorts rows stably by the order's key.
void SortProgress(const TProgress &progress, std::vector<const TProgressRow *> &rows,
                  const TProgressOrder &order);

} // namespace talvoran
