/*
 * Reads a whole file into memory after checking its size, and turns each failure into an error
 * that carries the path and a reason but no line or column.
 */
#include "user_file.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/native_file.h"
#include "platform/utf8_path.h"

namespace talvoran {

// Uses a larger unit only when it divides evenly, so no size is rounded: 1572864 gives "1536 KiB"
// and 1536 gives "1536 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0)
    return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

TUserFileResult<std::string> ReadUserFile(const std::filesystem::path &path, std::size_t maxBytes,
                                          std::string_view kind) {
  const auto failure = [&path](std::string reason) {
    return TUserFileResult<std::string>::Failure({PathToUtf8(path), 0, 0, {}, std::move(reason)});
  };
  // Asked before opening: a missing file and a folder get the system's own
  // words.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    return failure("cannot be read: " + error.message());
  // Checked before the buffer is allocated; a file of exactly maxBytes is accepted.
  if (size > maxBytes)
    return failure("larger than " + SizeText(maxBytes) + ", not " + std::string(kind));
  const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(platform::OpenForReading(path),
                                                              &std::fclose);
  std::string text(static_cast<std::size_t>(size), '\0');
  // A file that shrank after its size was taken reads short and fails. An empty file succeeds with
  // empty text.
  if (!file || std::fread(text.data(), 1, text.size(), file.get()) != text.size())
    return failure("cannot be read");
  return TUserFileResult<std::string>::Success(std::move(text));
}

} // namespace talvoran
