// Folder and file paths as the program shows, remembers and opens them: the
// folders it remembers (GameDir, SaveDir) are in native separators and end in
// one, so a file name can be appended as it stands.
#pragma once

#include <QString>

#include <filesystem>

namespace talvoran {

// folder ending in a separator (a "/" counts as one too).
QString WithTrailingSeparator(QString folder);
// The folder of the file at path, absolute, native, ending in a separator.
QString FolderOf(const QString &path);
// path as the file system names it, for the core's writers.
std::filesystem::path FileSystemPath(const QString &path);

} // namespace talvoran
