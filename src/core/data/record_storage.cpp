#include "record_storage.h"

#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TALVORAN_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TALVORAN_PLAIN_HEAP 1
#endif
#endif

namespace talvoran {

namespace {

#if defined(__linux__) && !defined(TALVORAN_PLAIN_HEAP) && defined(MADV_HUGEPAGE)
constexpr std::size_t HugePage = std::size_t{2} << 20;

// Below this, records come from the heap.
constexpr std::size_t MapFrom = std::size_t{128} << 10;

// A mapping of bytes (whole pages) that starts on a huge-page boundary when
// it can hold a huge page; null when the system refuses.
void *MapAligned(std::size_t bytes) {
  if (bytes < HugePage) {
    void *raw = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return raw == MAP_FAILED ? nullptr : raw;
  }
  const std::size_t span = bytes + HugePage;
  void *raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED)
    return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + HugePage - 1) & ~(HugePage - 1);
  const std::size_t head = aligned - start;
  if (head > 0)
    munmap(raw, head);
  const std::size_t tail = span - head - bytes;
  if (tail > 0)
    munmap(reinterpret_cast<void *>(aligned + bytes), tail);
  // Advice only: without huge pages the memory works the same.
  madvise(reinterpret_cast<void *>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void *>(aligned);
}

std::size_t WholePages(std::size_t bytes) {
  constexpr std::size_t page = 4096;
  return (bytes + page - 1) / page * page;
}
#define TALVORAN_MAP_LARGE 1
#endif

} // namespace

TRecordStorage::TRecordStorage(std::size_t bytes) : Bytes(bytes) {
  if (bytes == 0)
    return;
#ifdef TALVORAN_MAP_LARGE
  // Mapped on its own, the memory goes back to the system when it is freed,
  // which the heap does not promise.
  if (bytes >= MapFrom) {
    Bytes = WholePages(bytes);
    Memory = MapAligned(Bytes);
    if (!Memory)
      throw std::bad_alloc();
    Mapped = true;
    return;
  }
#endif
  Memory = ::operator new(bytes);
}

TRecordStorage::TRecordStorage(TRecordStorage &&other) noexcept
    : Memory(std::exchange(other.Memory, nullptr)), Bytes(std::exchange(other.Bytes, 0)),
      Mapped(std::exchange(other.Mapped, false)) {}

TRecordStorage &TRecordStorage::operator=(TRecordStorage &&other) noexcept {
  if (this != &other) {
    Free();
    Memory = std::exchange(other.Memory, nullptr);
    Bytes = std::exchange(other.Bytes, 0);
    Mapped = std::exchange(other.Mapped, false);
  }
  return *this;
}

TRecordStorage::~TRecordStorage() {
  Free();
}

void TRecordStorage::Free() {
  if (!Memory)
    return;
#ifdef TALVORAN_MAP_LARGE
  if (Mapped) {
    munmap(Memory, Bytes);
    Memory = nullptr;
    return;
  }
#endif
  ::operator delete(Memory);
  Memory = nullptr;
}

} // namespace talvoran
