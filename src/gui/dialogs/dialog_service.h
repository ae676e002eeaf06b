// TDialogService: the one place where the windows ask the user through the
// platform's standard dialogs (open and save file choosers, the folder
// browser, message boxes).
//
// Tests give it the "next answer" instead of a person: a queued answer is
// taken and no dialog is shown. Every request is recorded, answered or not,
// so a test can check what the user would have been asked. With
// SetAnswersOnly(true) a request without a queued answer is answered as
// cancelled instead of showing a dialog that nobody would close.
//
// A file or folder dialog that is shown never opens a file to tell its type
// (so no folder, remembered or typed, can hang it), and starts in the folder
// asked for only when that folder can be listed, else in the home folder.
#pragma once

#include <QMessageBox>
#include <QString>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace talvoran {

class TDialogService {
public:
  enum class TKind { OpenFile, SaveFile, Directory, Message, Text };

  struct TRequest {
    TKind Kind;
    QString Caption;   // window title
    QString Directory; // start folder (file and folder dialogs)
    QString Filter;    // file dialogs, "Description (*.ext)" entries split by ";;"
    QString Text;      // message boxes; the folder browser's prompt
    QString DetailedText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
  };

  // A file or folder chooser: the chosen path, empty when cancelled.
  QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                          const QString &filter);
  // Asks before replacing an existing file. A name typed without an
  // extension gets the extension of the filter chosen in the dialog.
  QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                          const QString &filter);
  // prompt, when given, is shown above the chosen folder's name.
  QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                               const QString &prompt = {});
  // A modal message box owned by parent with one OK button.
  QMessageBox::StandardButton ShowMessage(QWidget *parent, QMessageBox::Icon icon,
                                          const QString &caption, const QString &text,
                                          const QString &detailedText = {});

  // A modal question with Yes and No (the default): true for Yes. Answered
  // from the message answers queued; No when cancelled.
  bool Ask(QWidget *parent, const QString &caption, const QString &text);

  // A modal question about unsaved changes: Save (the default), Discard or
  // Cancel. Answered from the message answers queued; Cancel when cancelled.
  QMessageBox::StandardButton AskToSave(QWidget *parent, const QString &caption,
                                        const QString &text);

  // A modal one-line text input (a name) starting with text: what was
  // entered, or none when cancelled. Answered from the texts queued.
  std::optional<QString> GetText(QWidget *parent, const QString &caption, const QString &label,
                                 const QString &text = {});
  // Next answers, taken in the order queued.
  void QueuePath(const QString &path);         // empty: the user cancels
  void QueueText(std::optional<QString> text); // none: the user cancels
  void QueueMessageAnswer(QMessageBox::StandardButton answer);
  void SetAnswersOnly(bool answersOnly) { AnswersOnly = answersOnly; }

  const std::vector<TRequest> &Requests() const { return Asked; }
  void ClearRequests() { Asked.clear(); }

private:
  // An answer without a dialog: the next one queued, else cancelled when only
  // queued answers are given; false when the dialog is to be shown.
  bool TakePath(QString &path);
  bool TakeMessageAnswer(QMessageBox::StandardButton cancelled,
                         QMessageBox::StandardButton &answer);

  bool AnswersOnly = false;
  std::deque<QString> Paths;
  std::deque<std::pair<bool, QString>> Texts; // false: cancelled
  std::deque<QMessageBox::StandardButton> MessageAnswers;
  std::vector<TRequest> Asked;
};

} // namespace talvoran
