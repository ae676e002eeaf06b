// Status and progress notifications of the long operations (the load and the
// search). Either may be unset; an unset one is skipped. Whoever sets one
// knows what it listens to, so neither says who sends it.
#pragma once

#include <functional>
#include <string_view>

namespace talvoran {

using TStatusEvent = std::function<void(std::string_view status)>;
using TProgressEvent = std::function<void(int position)>;

} // namespace talvoran
