#include "background_sync.h"

#include "platform/native_file.h"

namespace talvoran {

TBackgroundSync::TBackgroundSync(int descriptor)
    : Descriptor(descriptor), Thread([this] { Run(); }) {}

TBackgroundSync::~TBackgroundSync() {
  Stop(false);
}

void TBackgroundSync::Written(std::uintmax_t total) {
  // The thread is woken once a stretch, not on every block written.
  if (total - Announced < Stretch)
    return;
  Announced = total;
  {
    const std::lock_guard<std::mutex> hold(Lock);
    WrittenBytes = total;
  }
  Wake.notify_one();
}

std::error_code TBackgroundSync::Finish() {
  Stop(true);
  return FirstError;
}

void TBackgroundSync::Stop(bool flushAnnounced) {
  if (!Thread.joinable())
    return;
  {
    const std::lock_guard<std::mutex> hold(Lock);
    Stopping = true;
    Abandoned = !flushAnnounced;
  }
  Wake.notify_one();
  Thread.join();
}

void TBackgroundSync::Run() {
  std::unique_lock<std::mutex> hold(Lock);
  for (;;) {
    // Announced totals grow a stretch or more at a time: anything not
    // flushed is a stretch at least.
    Wake.wait(hold, [&] { return Stopping || WrittenBytes != Flushed; });
    if (Abandoned || WrittenBytes == Flushed)
      return;
    const std::uintmax_t upTo = WrittenBytes;
    hold.unlock();
    const std::error_code error = platform::SyncFileData(Descriptor);
    hold.lock();
    if (error && !FirstError)
      FirstError = error;
    Flushed = upTo;
  }
}

} // namespace talvoran
