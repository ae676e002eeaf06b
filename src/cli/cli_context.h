// What every command works with: the two output streams and the number
// format of the environment's C library locale.
#pragma once

#include <ostream>

#include "text/number_format.h"

namespace talvoran::cli {

struct TCliContext {
  std::ostream &Out;
  std::ostream &Err;
  TNumberFormat Format;
};

} // namespace talvoran::cli
