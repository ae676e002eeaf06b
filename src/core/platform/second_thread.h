// How much work is worth a second thread. A full saved game's list is about
// 100,000 rows; below a few thousand items a thread's start and the joining
// of its part cost about what it saves, and a machine of one core has no
// second thread to give.
#pragma once

#include <cstddef>
#include <thread>

namespace talvoran::platform {

inline constexpr std::size_t SecondThreadLeast = 4096;

// Whether items (rows, players) of work are worth sharing with a second
// thread here.
inline bool WorthASecondThread(std::size_t items) {
  return items >= SecondThreadLeast && std::thread::hardware_concurrency() > 1;
}

} // namespace talvoran::platform
