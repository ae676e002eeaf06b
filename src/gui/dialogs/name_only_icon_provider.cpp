#include "dialogs/name_only_icon_provider.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace talvoran {

namespace {

// By the extension only; this still looks at the file's kind (a stat), which
// never waits, but never at its contents.
QMimeType MimeTypeByName(const QFileInfo &info) {
  return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

} // namespace

QIcon TNameOnlyIconProvider::icon(const QFileInfo &info) const {
  if (info.isRoot())
    return icon(Drive);
  if (info.isDir())
    return icon(Folder);
  return QIcon::fromTheme(MimeTypeByName(info).iconName(), icon(File));
}

QString TNameOnlyIconProvider::type(const QFileInfo &info) const {
  // Only a regular file makes Qt's provider look inside; everything else it
  // names from the file's kind.
  if (!info.isFile() || info.isRoot())
    return QFileIconProvider::type(info);
  const QMimeType mime = MimeTypeByName(info);
  return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

} // namespace talvoran
