// How a gain between two saves reads: signed, so that a rise and a fall are
// told apart at a glance ("+21", "-3", "0"). Texts are single-byte
// (windows-1252) like every other text of the core; the separators are the
// caller's.
#pragma once

#include <cstdint>
#include <string>

#include "text/number_format.h"

namespace talvoran {

// "+1,250", "-3", "0".
std::string FormatGain(std::int64_t gain, const TNumberFormat &format);
// Two decimals: "+7.17", "-0.50"; a gain that rounds to nothing is "0.00".
std::string FormatRatingGain(double gain, const TNumberFormat &format);

} // namespace talvoran
