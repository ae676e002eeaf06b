/*
 * Implements the file calls with POSIX descriptors and C streams, turning errno into the returned
 * error code. Only WriteToFile loops; the others make one attempt, and SyncFolder drops its
 * errors.
 */
#include "native_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvoran::platform {

namespace {

// Call this directly after the failing call, before another one can change errno.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

} // namespace

std::error_code CreateNewFile(const std::filesystem::path &path, int &descriptor) {
  // O_EXCL makes the existence check and the creation one step; the process's umask narrows the
  // 0666 permissions.
  descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return descriptor < 0 ? LastError() : std::error_code();
}

std::error_code WriteToFile(int descriptor, std::string_view bytes, std::uintmax_t &written) {
  written = 0;
  while (!bytes.empty()) {
    const ::ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0) {
      // A signal arrived before any byte was written, so the same bytes are tried again.
      if (errno == EINTR)
        continue;
      return LastError();
    }
    // write may take less than it was given: of 10 bytes, 4 and then 6. If the second call fails,
    // written stays 4.
    bytes.remove_prefix(static_cast<std::size_t>(count));
    written += static_cast<std::uintmax_t>(count);
  }
  return {};
}

bool SyncsAlongsideWrites() {
  return true;
}

std::error_code SyncFileData(int descriptor) {
#if defined(__linux__)
  return ::fdatasync(descriptor) != 0 ? LastError() : std::error_code();
#else
  return SyncFile(descriptor);
#endif
}

std::error_code SyncFile(int descriptor) {
  return ::fsync(descriptor) != 0 ? LastError() : std::error_code();
}

std::error_code CloseFile(int descriptor) {
  return ::close(descriptor) != 0 ? LastError() : std::error_code();
}

std::error_code CheckWritable(const std::filesystem::path &path) {
  return ::access(path.c_str(), W_OK) != 0 ? LastError() : std::error_code();
}

std::error_code ReplaceByRename(const std::filesystem::path &from,
                                const std::filesystem::path &to) {
  return std::rename(from.c_str(), to.c_str()) != 0 ? LastError() : std::error_code();
}

void SyncFolder(const std::filesystem::path &folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::FILE *OpenForReading(const std::filesystem::path &path) {
  return std::fopen(path.c_str(), "rb");
}

std::error_code SizeOfOpenFile(std::FILE *file, std::uintmax_t &size) {
  if (::fseeko(file, 0, SEEK_END) != 0)
    return LastError();
  const ::off_t end = ::ftello(file);
  if (end < 0)
    return LastError();
  std::rewind(file);
  size = static_cast<std::uintmax_t>(end);
  return {};
}

} // namespace talvoran::platform
