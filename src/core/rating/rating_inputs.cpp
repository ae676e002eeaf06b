#include "rating_inputs.h"

namespace talvoran {

std::optional<TRatingInput> FindInput(std::string_view name) {
  for (const TInputInfo &info : InputTable)
    if (info.Name == name)
      return info.Input;
  return std::nullopt;
}

} // namespace talvoran
