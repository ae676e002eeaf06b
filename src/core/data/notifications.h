// Status and progress notifications of the long operations (the load and the
// search). Either may be unset; an unset one is skipped. Sender is the object
// that notifies (the database or the search).
#pragma once

#include <functional>
#include <string_view>

namespace talvoran {

using TStatusEvent = std::function<void(const void *Sender, std::string_view Status)>;
using TProgressEvent = std::function<void(const void *Sender, int Position)>;

} // namespace talvoran
