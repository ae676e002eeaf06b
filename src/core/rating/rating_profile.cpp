/*
 * Finds a position or side by its exact name, with nullopt for an unknown one.
 */
#include "rating_profile.h"

namespace talvoran {

namespace {

// The array index becomes the enum value, so fields must stand in TEnum's order.
template <typename TEnum, std::size_t N>
std::optional<TEnum> FindField(const std::array<TPlaysField, N> &fields, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (fields[i].Name == name)
      return static_cast<TEnum>(i);
  return std::nullopt;
}

} // namespace

std::optional<TPosition> FindPosition(std::string_view name) {
  return FindField<TPosition>(PositionFields, name);
}

std::optional<TSide> FindSide(std::string_view name) {
  return FindField<TSide>(SideFields, name);
}

} // namespace talvoran
