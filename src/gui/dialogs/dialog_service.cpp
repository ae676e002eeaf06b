#include "dialogs/dialog_service.h"

#include <QAbstractButton>

#include <QFileDialog>
#include <QInputDialog>
#include <QRegularExpression>

#include "common/folder_paths.h"
#include "dialogs/name_only_icon_provider.h"

namespace talvoran {

namespace {

// The extension of a filter entry's first pattern, "pls" for
// "Scout Lists (*.pls)"; empty for a pattern such as "*".
QString ExtensionOfFilter(const QString &filter) {
  static const QRegularExpression firstPattern(R"(\(\*\.([^ ;)]+))");
  return firstPattern.match(filter).captured(1);
}

// Shows a file or folder dialog that never opens a file to tell its type,
// starting in directory when it can be listed; setUp(dialog) adds what the
// kind of dialog needs. The chosen path, empty when cancelled.
//
// The icon provider must outlive the dialog, so it is made first. Qt asks
// the provider only on the GUI thread, from the dialog's event loop, so
// setting it after the dialog is made is in time.
template <typename TSetUp>
QString ChoosePath(QWidget *parent, const QString &caption, const QString &directory,
                   const QString &filter, TSetUp setUp) {
  TNameOnlyIconProvider icons;
  QFileDialog dialog(parent, caption, ListableFolderOrHome(directory), filter);
  dialog.setIconProvider(&icons);
  setUp(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().constFirst();
}

} // namespace

bool TDialogService::TakeMessageAnswer(QMessageBox::StandardButton cancelled,
                                       QMessageBox::StandardButton &answer) {
  if (!MessageAnswers.empty()) {
    answer = MessageAnswers.front();
    MessageAnswers.pop_front();
    return true;
  }
  answer = cancelled;
  return AnswersOnly;
}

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
  return ChoosePath(parent, caption, directory, filter,
                    [](QFileDialog &dialog) { dialog.setFileMode(QFileDialog::ExistingFile); });
}

QString TDialogService::GetSaveFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter) {
  Asked.push_back({TKind::SaveFile, caption, directory, filter, {}, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  return ChoosePath(parent, caption, directory, filter, [](QFileDialog &dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix before it asks about replacing a file, so the
    // question is about the file that will really be written.
    dialog.setDefaultSuffix(ExtensionOfFilter(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &chosen) { dialog.setDefaultSuffix(ExtensionOfFilter(chosen)); });
  });
}

QString TDialogService::GetExistingDirectory(QWidget *parent, const QString &caption,
                                             const QString &directory, const QString &prompt) {
  Asked.push_back({TKind::Directory, caption, directory, {}, prompt, {}, QMessageBox::NoIcon});
  QString path;
  if (TakePath(path))
    return path;
  // What QFileDialog::getExistingDirectory shows, with the prompt as the
  // label of the folder's name.
  return ChoosePath(parent, caption, directory, {}, [&prompt](QFileDialog &dialog) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!prompt.isEmpty())
      dialog.setLabelText(QFileDialog::FileName, prompt);
  });
}

QMessageBox::StandardButton TDialogService::ShowMessage(QWidget *parent, QMessageBox::Icon icon,
                                                        const QString &caption, const QString &text,
                                                        const QString &detailedText) {
  Asked.push_back({TKind::Message, caption, {}, {}, text, detailedText, icon});
  if (QMessageBox::StandardButton answer; TakeMessageAnswer(QMessageBox::Ok, answer))
    return answer;
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  if (!detailedText.isEmpty())
    box.setDetailedText(detailedText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> TDialogService::GetText(QWidget *parent, const QString &caption,
                                               const QString &label, const QString &text) {
  Asked.push_back({TKind::Text, caption, {}, {}, label, {}, QMessageBox::NoIcon});
  if (!Texts.empty()) {
    const auto [given, answer] = Texts.front();
    Texts.pop_front();
    return given ? std::optional<QString>(answer) : std::nullopt;
  }
  if (AnswersOnly)
    return std::nullopt;
  bool ok = false;
  const QString entered =
      QInputDialog::getText(parent, caption, label, QLineEdit::Normal, text, &ok);
  return ok ? std::optional<QString>(entered) : std::nullopt;
}

void TDialogService::QueueText(std::optional<QString> text) {
  Texts.emplace_back(text.has_value(), text.value_or(QString()));
}

bool TDialogService::Ask(QWidget *parent, const QString &caption, const QString &text) {
  Asked.push_back({TKind::Message, caption, {}, {}, text, {}, QMessageBox::Question});
  if (QMessageBox::StandardButton answer; TakeMessageAnswer(QMessageBox::No, answer))
    return answer == QMessageBox::Yes;
  return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton TDialogService::AskToSave(QWidget *parent, const QString &caption,
                                                      const QString &text) {
  Asked.push_back({TKind::Message, caption, {}, {}, text, {}, QMessageBox::Warning});
  if (QMessageBox::StandardButton answer; TakeMessageAnswer(QMessageBox::Cancel, answer))
    return answer;
  QMessageBox box(QMessageBox::Warning, caption, text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  // Qt's own texts have no accelerators for these two; Cancel has Escape.
  box.button(QMessageBox::Save)->setText("&Save");
  box.button(QMessageBox::Discard)->setText("&Discard");
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TDialogService::QueuePath(const QString &path) {
  Paths.push_back(path);
}

void TDialogService::QueueMessageAnswer(QMessageBox::StandardButton answer) {
  MessageAnswers.push_back(answer);
}

} // namespace talvoran
