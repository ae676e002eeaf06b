/*
 * Converts paths between Qt's form, the remembered folders' form and the file system's.
 */
#include "common/folder_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace talvoran {

QString WithTrailingSeparator(QString folder) {
  // On Windows the native separator is a backslash, so "/" is tested too; "C:/Saves/" stays as it
  // is.
  if (!folder.endsWith(QDir::separator()) && !folder.endsWith('/'))
    folder += QDir::separator();
  return folder;
}

QString FolderOf(const QString &path) {
  // A relative path is taken from the working directory: in /home/u, "saves/a.sav" gives
  // "/home/u/saves/".
  return WithTrailingSeparator(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

QString ListableFolderOrHome(const QString &folder) {
  // A folder that can be read lists at least its own "." entry.
  if (!folder.isEmpty() && QFileInfo(folder).isDir() &&
      QDirIterator(folder, QDir::AllEntries | QDir::Hidden | QDir::System).hasNext())
    return folder;
  return QDir::homePath();
}

std::filesystem::path FileSystemPath(const QString &path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  // Elsewhere paths are bytes, so encodeName applies the encoding Qt uses for file names; QtPath
  // reverses it with decodeName.
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString QtPath(const std::filesystem::path &path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.wstring());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

} // namespace talvoran
