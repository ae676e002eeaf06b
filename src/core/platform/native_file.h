// The system's file calls behind TSafeFile and the saved-game readers, the
// one place that knows POSIX descriptors or Windows' wide file names and
// binary mode. Every call reports a failure as a std::error_code (errno's
// generic category, or Windows' own codes in the system category) and none
// throws.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace talvoran::platform {

// Creates path for writing. The file must not exist yet (file_exists
// otherwise); it takes bytes unchanged (no line-end translation) and is not
// handed on to child processes. descriptor is -1 on failure.
std::error_code CreateNewFile(const std::filesystem::path &path, int &descriptor);

// Writes all of bytes or fails; written counts what reached the file either
// way.
std::error_code WriteToFile(int descriptor, std::string_view bytes, std::uintmax_t &written);

// Whether SyncFileData may run on a second thread while the first goes on
// writing the same file, without holding up its writes (Windows runs the
// calls on one file one after another, so a flush there would stall them).
bool SyncsAlongsideWrites();

// Waits until the bytes written so far are on the disk; the file's size and
// times may still be on their way (SyncFile waits for those too).
std::error_code SyncFileData(int descriptor);

// Waits until the written bytes are on the disk.
std::error_code SyncFile(int descriptor);

std::error_code CloseFile(int descriptor);

// Whether this process may write the existing file at path: a rename would
// replace a read-only file without asking (POSIX), so the caller asks first.
std::error_code CheckWritable(const std::filesystem::path &path);

// Puts the file from in the place of to in one step, replacing a file there
// (the C library's rename refuses that on Windows); to is either the old or
// the new file, never missing or partial.
std::error_code ReplaceByRename(const std::filesystem::path &from, const std::filesystem::path &to);

// Makes a rename inside folder durable; best effort, as the renamed file's
// own bytes are already on the disk.
void SyncFolder(const std::filesystem::path &folder);

// Opens path for reading bytes unchanged, letting nobody write it meanwhile
// where the system can say so; nullptr with errno set when it cannot.
std::FILE *OpenForReading(const std::filesystem::path &path);

// The size of an open file in 64 bits (long, and with it ftell, has 32 bits
// on Windows); leaves the file at its start.
std::error_code SizeOfOpenFile(std::FILE *file, std::uintmax_t &size);

} // namespace talvoran::platform
