// TBackgroundSync: puts a large file on the disk while it is still being
// written. A file's final flush waits for every byte not yet on the disk,
// which for a list of a hundred megabytes is a wait about as long as
// formatting it; a thread of its own that flushes what has been written so
// far, again and again while the writer goes on, leaves the final flush
// little more than the last stretch.
//
// The writer reports how far it has written (Written); each time a stretch
// more has been written than the thread last flushed, the thread flushes the
// file's data again. Finish flushes what was announced and not flushed yet,
// stops the thread and returns the first error of its flushes, which the
// file's final flush might not report again.
//
// The descriptor must stay open until Finish or the destructor has returned.
// Written and Finish are called from the writing thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

namespace talvoran {

class TBackgroundSync {
public:
  // Bytes written between two flushes: each flush costs a few milliseconds
  // of its own, whatever it holds.
  static constexpr std::uintmax_t Stretch = 8 * 1024 * 1024;

  explicit TBackgroundSync(int descriptor);
  // Stops without flushing more: the file is abandoned.
  ~TBackgroundSync();
  TBackgroundSync(const TBackgroundSync &) = delete;
  TBackgroundSync &operator=(const TBackgroundSync &) = delete;

  // total bytes of the file have been written.
  void Written(std::uintmax_t total);
  // The first failed flush's error, once every announced byte is flushed.
  std::error_code Finish();

private:
  void Stop(bool flushAnnounced);
  void Run();

  const int Descriptor;
  std::uintmax_t Announced = 0; // the writer's: the total last handed over
  std::mutex Lock;
  std::condition_variable Wake;
  std::uintmax_t WrittenBytes = 0; // under Lock: the total announced
  std::uintmax_t Flushed = 0;      // under Lock: the total last flushed
  bool Stopping = false;           // under Lock
  bool Abandoned = false;          // under Lock: stop without flushing
  std::error_code FirstError;      // the thread's until it is joined
  std::thread Thread;              // last: it starts once the rest is set
};

} // namespace talvoran
