#include "dialog_service.h"

#include <QFileDialog>

namespace talvoran {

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
  return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString TDialogService::GetSaveFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter,
                                        const QString &defaultSuffix) {
  Asked.push_back({TKind::SaveFile, caption, directory, filter, {}, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  QFileDialog dialog(parent, caption, directory, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}

QString TDialogService::GetExistingDirectory(QWidget *parent, const QString &caption,
                                             const QString &directory, const QString &prompt) {
  Asked.push_back({TKind::Directory, caption, directory, {}, prompt, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  if (prompt.isEmpty())
    return QFileDialog::getExistingDirectory(parent, caption, directory);
  // What QFileDialog::getExistingDirectory shows, with the prompt as the
  // label of the folder's name.
  QFileDialog dialog(parent, caption, directory);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setLabelText(QFileDialog::FileName, prompt);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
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
