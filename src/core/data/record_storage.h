// TRecordStorage: raw, uninitialised memory for one run of records, owned.
// A loaded game keeps tens of megabytes of records; touching that much fresh
// memory page by page costs more than decoding it, so on Linux a large run is
// mapped on its own, aligned for transparent huge pages and advised to use
// them (one fault per 2 MiB instead of one per 4 KiB); being mapped, it also
// goes back to the system as soon as it is freed. Elsewhere, and in
// sanitizer builds (whose checks cover the ordinary heap only), it is plain
// heap memory. This is the one place that knows about the platform's memory.
#pragma once

#include <cstddef>

namespace talvoran {

class TRecordStorage {
public:
  TRecordStorage() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit TRecordStorage(std::size_t bytes);
  TRecordStorage(TRecordStorage &&other) noexcept;
  TRecordStorage &operator=(TRecordStorage &&other) noexcept;
  TRecordStorage(const TRecordStorage &) = delete;
  TRecordStorage &operator=(const TRecordStorage &) = delete;
  ~TRecordStorage();

  void *Data() const { return Memory; }

private:
  void Free();

  void *Memory = nullptr;
  std::size_t Bytes = 0;
  bool Mapped = false;
};

} // namespace talvoran
