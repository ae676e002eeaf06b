// The failure a damaged or incomplete saved game raises while it is read: a
// missing block, or a count, size or offset the file cannot hold. The text
// says what is wrong; the loader prefixes the stage it happened in.
#pragma once

#include <stdexcept>

namespace talvoran {

class TLoadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace talvoran
