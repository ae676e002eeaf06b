/*
 * Turns file paths into the forms the program remembers and opens, by way of Qt's path functions.
 */
#include "folder_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvoran {

QString WithTrailingSeparator(QString folder) {
  // Where the native separator is a backslash, "C:/Saves/" still gets no second separator.
  if (!folder.endsWith(QDir::separator()) && !folder.endsWith('/'))
    folder += QDir::separator();
  return folder;
}

QString FolderOf(const QString &path) {
  return WithTrailingSeparator(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

std::filesystem::path FileSystemPath(const QString &path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace talvoran
