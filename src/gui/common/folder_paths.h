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
// folder when it names a folder that can be listed, otherwise the user's home
// folder: where a file or folder dialog starts, so that a remembered folder
// that has gone since does not leave the dialog wherever the platform puts it.
QString ListableFolderOrHome(const QString &folder);
// path as the file system names it, for the core's writers.
std::filesystem::path FileSystemPath(const QString &path);
// The other way: a path of the core's as Qt names it.
QString QtPath(const std::filesystem::path &path);

} // namespace talvoran
