#include "native_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace talvoran::platform {

namespace {

std::error_code LastError() {
  return {errno, std::generic_category()};
}

} // namespace

std::error_code CreateNewFile(const std::filesystem::path &path, int &descriptor) {
  // Without _O_BINARY the C runtime would write every LF as CR LF, so the
  // exports' own CR LF would become CR CR LF and the scout list's 0A bytes
  // would grow a 0D.
  descriptor = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                        _S_IREAD | _S_IWRITE);
  return descriptor < 0 ? LastError() : std::error_code();
}

std::error_code WriteToFile(int descriptor, std::string_view bytes, std::uintmax_t &written) {
  written = 0;
  while (!bytes.empty()) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX));
    const int count = ::_write(descriptor, bytes.data(), chunk);
    if (count < 0)
      return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(count));
    written += static_cast<std::uintmax_t>(count);
  }
  return {};
}

bool SyncsAlongsideWrites() {
  return false;
}

std::error_code SyncFileData(int descriptor) {
  return SyncFile(descriptor);
}

std::error_code SyncFile(int descriptor) {
  return ::_commit(descriptor) != 0 ? LastError() : std::error_code();
}

std::error_code CloseFile(int descriptor) {
  return ::_close(descriptor) != 0 ? LastError() : std::error_code();
}

std::error_code CheckWritable(const std::filesystem::path &path) {
  // Windows keeps one read-only mark instead of permission bits; a read-only
  // file would only make the replacing rename fail later, with a less
  // telling error.
  return ::_waccess(path.c_str(), 2) != 0 ? LastError() : std::error_code();
}

std::error_code ReplaceByRename(const std::filesystem::path &from,
                                const std::filesystem::path &to) {
  // Within one folder this is a rename on the volume, so to never goes
  // missing; write-through returns only once the rename is on the disk.
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return {static_cast<int>(::GetLastError()), std::system_category()};
}

void SyncFolder(const std::filesystem::path &) {
  // Nothing to do: the write-through rename is durable by itself.
}

std::FILE *OpenForReading(const std::filesystem::path &path) {
  return ::_wfsopen(path.c_str(), L"rb", _SH_DENYWR);
}

std::error_code SizeOfOpenFile(std::FILE *file, std::uintmax_t &size) {
  if (::_fseeki64(file, 0, SEEK_END) != 0)
    return LastError();
  const __int64 end = ::_ftelli64(file);
  if (end < 0)
    return LastError();
  std::rewind(file);
  size = static_cast<std::uintmax_t>(end);
  return {};
}

} // namespace talvoran::platform
