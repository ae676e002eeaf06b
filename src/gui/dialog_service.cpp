#include "dialog_service.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "folder_paths.h"
#include "name_only_icon_provider.h"

namespace talvoran {

namespace {

// The extension of a filter entry's first pattern, "pls" for
// "Scout Lists (*.pls)"; empty for a pattern such as "*".
QString ExtensionOfFilter(const QString &filter) {
  static const QRegularExpression firstPattern(R"(\(\*\.([^ ;)]+))");
  return firstPattern.match(filter).captured(1);
}

// The icon provider a dialog was given must outlive it: both are locals of
// the caller, the provider made first. Qt asks the provider only on the GUI
// thread, from the dialog's event loop, so setting it after the dialog is
// made is in time.
QString ChosenPath(QFileDialog &dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}

} // namespace

bool TDialogService::TakePath(QString &path) {
  if (!Paths.empty()) {
    path = Paths.front();
    Paths.pop_front();
    return true;
  }
  if (AnswersOnly) {
    path.clear();
    return true;
  }
  return false;
}

QString TDialogService::GetOpenFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter) {
  Asked.push_back({TKind::OpenFile, caption, directory, filter, {}, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  TNameOnlyIconProvider icons;
  QFileDialog dialog(parent, caption, ListableFolderOrHome(directory), filter);
  dialog.setIconProvider(&icons);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return ChosenPath(dialog);
}

QString TDialogService::GetSaveFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter) {
  Asked.push_back({TKind::SaveFile, caption, directory, filter, {}, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  TNameOnlyIconProvider icons;
  QFileDialog dialog(parent, caption, ListableFolderOrHome(directory), filter);
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the suffix before it asks about replacing a file, so the
  // question is about the file that will really be written.
  dialog.setDefaultSuffix(ExtensionOfFilter(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString &chosen) { dialog.setDefaultSuffix(ExtensionOfFilter(chosen)); });
  return ChosenPath(dialog);
}

QString TDialogService::GetExistingDirectory(QWidget *parent, const QString &caption,
                                             const QString &directory, const QString &prompt) {
  Asked.push_back({TKind::Directory, caption, directory, {}, prompt, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  // What QFileDialog::getExistingDirectory shows, with the prompt as the
  // label of the folder's name.
  TNameOnlyIconProvider icons;
  QFileDialog dialog(parent, caption, ListableFolderOrHome(directory));
  dialog.setIconProvider(&icons);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (!prompt.isEmpty())
    dialog.setLabelText(QFileDialog::FileName, prompt);
  return ChosenPath(dialog);
}

QMessageBox::StandardButton TDialogService::ShowMessage(QWidget *parent, QMessageBox::Icon icon,
                                                        const QString &caption, const QString &text,
                                                        const QString &detailedText) {
  Asked.push_back({TKind::Message, caption, {}, {}, text, detailedText, icon});
  if (!MessageAnswers.empty()) {
    const auto answer = MessageAnswers.front();
    MessageAnswers.pop_front();
    return answer;
  }
  if (AnswersOnly)
    return QMessageBox::Ok;
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  if (!detailedText.isEmpty())
    box.setDetailedText(detailedText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TDialogService::QueuePath(const QString &path) {
  Paths.push_back(path);
}

void TDialogService::QueueMessageAnswer(QMessageBox::StandardButton answer) {
  MessageAnswers.push_back(answer);
}

} // namespace talvoran
