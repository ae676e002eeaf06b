// TNameOnlyIconProvider: icons and type names for the file and folder dialogs
// taken from a file's name and kind alone. It never opens a file: Qt's own
// provider reads the first bytes of a file whose name it does not recognise,
// and on the GUI thread that blocks for good on files such as /proc/kmsg that
// wait for data instead of ending.
#pragma once

#include <QFileIconProvider>

namespace talvoran {

class TNameOnlyIconProvider : public QFileIconProvider {
public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo &info) const override;
  QString type(const QFileInfo &info) const override;
};

} // namespace talvoran
