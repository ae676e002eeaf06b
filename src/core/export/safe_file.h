// Safe file replacement, the one way every writer creates its file.
//
// TSafeFile writes a new version of a file without ever leaving a partial
// one behind: the bytes go to a temporary file in the target's directory
// (so the final rename stays on one file system and is atomic), and Commit
// flushes them to disk and renames the temporary file over the target. Until
// Commit succeeds the target is untouched; when Commit is not reached or
// fails, the temporary file is removed, so nothing is left next to the
// target. A replaced file keeps its permission bits; a symbolic link is kept
// and the file it points to is replaced.
//
// Errors are TExportError: "Cannot create file <path>" when the file cannot
// be created (missing or read-only folder, a target we may not write), and
// "Cannot write file <path>: <reason>" for any later failure (writing,
// flushing, closing, renaming).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "background_sync.h"
#include "output.h"

namespace talvoran {

struct TSafeFileOptions {
  // Test seam: when set, the device takes only this many bytes in total and
  // the write that goes past them fails as a full disk would, after the
  // bytes up to the limit reached the temporary file.
  std::optional<std::uintmax_t> FailAfterBytes;
};

class TSafeFile final : public TOutput {
public:
  explicit TSafeFile(std::filesystem::path target, TSafeFileOptions options = {});
  ~TSafeFile() override;
  TSafeFile(const TSafeFile &) = delete;
  TSafeFile &operator=(const TSafeFile &) = delete;

  void Write(std::string_view bytes) override;
  // Makes the written bytes the target's content. Call once, after the last
  // Write; the file takes no more bytes afterwards.
  void Commit();

  const std::filesystem::path &Target() const { return TargetPath; }

private:
  void Flush();
  void WriteToDevice(std::string_view bytes);
  [[noreturn]] void FailWrite(std::error_code error);
  void Discard() noexcept;

  std::filesystem::path TargetPath; // as the caller named it, for messages
  std::filesystem::path FinalPath;  // the file that is replaced
  std::filesystem::path TempPath;
  TSafeFileOptions Options;
  int Descriptor = -1;
  std::uintmax_t DeviceBytes = 0;
  // Flushes a large file while it is written; destroyed before the
  // descriptor is closed.
  std::optional<TBackgroundSync> Syncing;
  std::string Buffer;
  bool Committed = false;
};

// Writes a file through fill and commits it; on any exception (from fill or
// from the file) the target stays as it was and the exception propagates.
void ReplaceFile(const std::filesystem::path &target, const std::function<void(TOutput &)> &fill,
                 TSafeFileOptions options = {});

} // namespace talvoran
