#include "safe_file.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export_error.h"

namespace talvoran {

namespace fs = std::filesystem;

namespace {

// Small writes (cells, record fields) are gathered so that a large list does
// not cost one system call per field.
constexpr std::size_t BufferSize = 64 * 1024;
constexpr int TempNameAttempts = 100;

std::error_code SystemError(int error) {
  return {error, std::generic_category()};
}

[[noreturn]] void FailCreate(const fs::path &target, int error) {
  throw TExportError("Cannot create file " + target.string(), SystemError(error));
}

// A link is kept as a link: the file it points to is the one replaced.
fs::path ResolveLinks(const fs::path &path) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    fs::path resolved = fs::canonical(path, ec);
    if (!ec)
      return resolved;
  }
  return path;
}

std::string RandomSuffix() {
  static constexpr char Hex[] = "0123456789abcdef";
  std::random_device device;
  std::uint32_t value = device();
  std::string suffix(8, '0');
  for (char &c : suffix) {
    c = Hex[value & 0xF];
    value >>= 4;
  }
  return suffix;
}

// Makes the rename itself durable; a folder that cannot be synced does not
// make the save fail, the file's own content is already on disk.
void SyncDirectory(const fs::path &directory) {
  const int fd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

TSafeFile::TSafeFile(fs::path target, TSafeFileOptions options)
    : TargetPath(std::move(target)), FinalPath(ResolveLinks(TargetPath)), Options(options) {
  if (FinalPath.filename().empty())
    FailCreate(TargetPath, EISDIR);

  struct stat existing {};
  const bool exists = ::stat(FinalPath.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode))
    FailCreate(TargetPath, EISDIR);
  // Renaming over a file needs only the folder's permission; a file the user
  // may not write must still refuse to be replaced.
  if (exists && ::access(FinalPath.c_str(), W_OK) != 0)
    FailCreate(TargetPath, errno);

  const fs::path directory = FinalPath.parent_path();
  const std::string stem = "." + FinalPath.filename().string() + ".";
  for (int attempt = 0; attempt < TempNameAttempts && Descriptor < 0; ++attempt) {
    fs::path candidate = directory / (stem + RandomSuffix() + ".tmp");
    Descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Descriptor >= 0)
      TempPath = std::move(candidate);
    else if (errno != EEXIST)
      FailCreate(TargetPath, errno);
  }
  if (Descriptor < 0)
    FailCreate(TargetPath, EEXIST);
  if (exists && S_ISREG(existing.st_mode))
    ::fchmod(Descriptor, existing.st_mode & 07777); // best effort, like an editor's save
  Buffer.reserve(BufferSize);
}

TSafeFile::~TSafeFile() {
  Discard();
}

void TSafeFile::Write(std::string_view bytes) {
  if (Descriptor < 0)
    throw std::logic_error("TSafeFile::Write after the file was committed or discarded");
  Buffer.append(bytes);
  if (Buffer.size() >= BufferSize)
    Flush();
}

void TSafeFile::Commit() {
  if (Descriptor < 0)
    throw std::logic_error("TSafeFile::Commit after the file was committed or discarded");
  Flush();
  if (::fsync(Descriptor) != 0)
    FailWrite(errno);
  const int descriptor = Descriptor;
  Descriptor = -1;
  if (::close(descriptor) != 0)
    FailWrite(errno);
  if (std::rename(TempPath.c_str(), FinalPath.c_str()) != 0)
    FailWrite(errno);
  Committed = true;
  SyncDirectory(FinalPath.parent_path());
}

void TSafeFile::Flush() {
  WriteToDevice(Buffer);
  Buffer.clear();
}

void TSafeFile::WriteToDevice(std::string_view bytes) {
  bool injectedFailure = false;
  if (Options.FailAfterBytes) {
    const std::uintmax_t room =
        *Options.FailAfterBytes > DeviceBytes ? *Options.FailAfterBytes - DeviceBytes : 0;
    if (bytes.size() > room) {
      bytes = bytes.substr(0, static_cast<std::size_t>(room));
      injectedFailure = true;
    }
  }
  while (!bytes.empty()) {
    const ::ssize_t written = ::write(Descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      FailWrite(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    DeviceBytes += static_cast<std::uintmax_t>(written);
  }
  if (injectedFailure)
    FailWrite(ENOSPC);
}

void TSafeFile::FailWrite(int error) {
  const std::error_code code = SystemError(error);
  // The file is of no use once a write failed; removing it at once leaves
  // nothing behind even if the caller keeps this object.
  Discard();
  throw TExportError("Cannot write file " + TargetPath.string() + ": " + code.message(), code);
}

void TSafeFile::Discard() noexcept {
  if (Descriptor >= 0) {
    ::close(Descriptor);
    Descriptor = -1;
  }
  if (!Committed && !TempPath.empty()) {
    ::unlink(TempPath.c_str());
    TempPath.clear();
  }
  Buffer.clear();
}

void ReplaceFile(const fs::path &target, const std::function<void(TOutput &)> &fill,
                 TSafeFileOptions options) {
  TSafeFile file(target, options);
  fill(file);
  file.Commit();
}

} // namespace talvoran
