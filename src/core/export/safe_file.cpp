#include "safe_file.h"

#include <random>
#include <stdexcept>
#include <system_error>

#include "export_error.h"
#include "platform/native_file.h"
#include "platform/utf8_path.h"

namespace talvoran {

namespace fs = std::filesystem;

namespace {

// Small writes (cells, record fields) are gathered so that a large list does
// not cost one system call per field.
constexpr std::size_t BufferSize = 64 * 1024;
constexpr int TempNameAttempts = 100;

[[noreturn]] void FailCreate(const fs::path &target, std::error_code error) {
  throw TExportError("Cannot create file " + PathToUtf8(target), error);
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

// ".list.csv.1a2b3c4d.tmp" beside the target.
fs::path TempNameFor(const fs::path &target) {
  fs::path name = ".";
  name += target.filename();
  name += ".";
  name += RandomSuffix();
  name += ".tmp";
  return target.parent_path() / name;
}

} // namespace

TSafeFile::TSafeFile(fs::path target, TSafeFileOptions options)
    : TargetPath(std::move(target)), FinalPath(ResolveLinks(TargetPath)), Options(options) {
  const std::error_code isFolder = std::make_error_code(std::errc::is_a_directory);
  if (FinalPath.filename().empty())
    FailCreate(TargetPath, isFolder);

  std::error_code ignored;
  const fs::file_status existing = fs::status(FinalPath, ignored);
  if (fs::is_directory(existing))
    FailCreate(TargetPath, isFolder);
  // Renaming over a file needs only the folder's permission; a file the user
  // may not write must still refuse to be replaced.
  if (fs::exists(existing))
    if (const std::error_code error = platform::CheckWritable(FinalPath))
      FailCreate(TargetPath, error);

  for (int attempt = 0; attempt < TempNameAttempts && Descriptor < 0; ++attempt) {
    fs::path candidate = TempNameFor(FinalPath);
    const std::error_code error = platform::CreateNewFile(candidate, Descriptor);
    if (!error)
      TempPath = std::move(candidate);
    else if (error != std::errc::file_exists)
      FailCreate(TargetPath, error);
  }
  if (Descriptor < 0)
    FailCreate(TargetPath, std::make_error_code(std::errc::file_exists));
  if (fs::is_regular_file(existing)) // best effort, like an editor's save
    fs::permissions(TempPath, existing.permissions(), ignored);
  Buffer.reserve(BufferSize);
}

TSafeFile::~TSafeFile() {
  Discard();
}

void TSafeFile::Write(std::string_view bytes) {
  if (Descriptor < 0)
    throw std::logic_error("TSafeFile::Write after the file was committed or discarded");
  if (!Buffer.empty() && Buffer.size() + bytes.size() > BufferSize)
    Flush();
  // Blocks from a writer's own buffer go straight to the device.
  if (bytes.size() >= BufferSize)
    WriteToDevice(bytes);
  else
    Buffer.append(bytes);
}

void TSafeFile::Commit() {
  if (Descriptor < 0)
    throw std::logic_error("TSafeFile::Commit after the file was committed or discarded");
  Flush();
  if (Syncing) {
    const std::error_code error = Syncing->Finish();
    Syncing.reset();
    if (error)
      FailWrite(error);
  }
  if (const std::error_code error = platform::SyncFile(Descriptor))
    FailWrite(error);
  const int descriptor = Descriptor;
  Descriptor = -1;
  if (const std::error_code error = platform::CloseFile(descriptor))
    FailWrite(error);
  if (const std::error_code error = platform::ReplaceByRename(TempPath, FinalPath))
    FailWrite(error);
  Committed = true;
  platform::SyncFolder(FinalPath.parent_path());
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
  std::uintmax_t written = 0;
  const std::error_code error = platform::WriteToFile(Descriptor, bytes, written);
  DeviceBytes += written;
  if (error)
    FailWrite(error);
  // A small file (most of them) is flushed at Commit alone; a large one from
  // its first stretch on.
  if (!Syncing && DeviceBytes >= TBackgroundSync::Stretch &&
      DeviceBytes - written < TBackgroundSync::Stretch && platform::SyncsAlongsideWrites()) {
    try {
      Syncing.emplace(Descriptor);
    } catch (const std::system_error &) {
      // No thread to be had: Commit flushes it all.
    }
  }
  if (Syncing)
    Syncing->Written(DeviceBytes);
  if (injectedFailure)
    FailWrite(std::make_error_code(std::errc::no_space_on_device));
}

void TSafeFile::FailWrite(std::error_code error) {
  // The file is of no use once a write failed; removing it at once leaves
  // nothing behind even if the caller keeps this object.
  Discard();
  throw TExportError("Cannot write file " + PathToUtf8(TargetPath) + ": " + error.message(), error);
}

void TSafeFile::Discard() noexcept {
  Syncing.reset();
  if (Descriptor >= 0) {
    platform::CloseFile(Descriptor);
    Descriptor = -1;
  }
  if (!Committed && !TempPath.empty()) {
    std::error_code ignored;
    fs::remove(TempPath, ignored);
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
