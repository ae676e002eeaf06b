// The file and folder dialogs as the user meets them (the real dialogs, not
// queued answers): no folder hangs them, they never look inside a file to
// name its type, a remembered folder that cannot be listed gives way to the
// home folder, and the save dialog adds the chosen filter's extension to a
// name typed without one.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "dialogs/dialog_service.h"
#include "gui_test_main.h"
#include "gui_world.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace talvoran;
using namespace talvoran::testing;

namespace {

enum class TDialogKind { Open, Save, Folder };

// Asks service through the dialog of that kind, starting in folder.
QString Ask(TDialogService &service, TDialogKind kind, const QString &folder,
            const QString &filter = "All Files (*)") {
  switch (kind) {
  case TDialogKind::Open:
    return service.GetOpenFileName(nullptr, "Open", folder, filter);
  case TDialogKind::Save:
    return service.GetSaveFileName(nullptr, "Save", folder, filter);
  case TDialogKind::Folder:
    return service.GetExistingDirectory(nullptr, "Select Directory", folder, "Select:");
  }
  return {};
}

// Ends the whole test program from another thread when the GUI thread has not
// come back in time: a dialog that hangs fails the test instead of hanging
// the suite (its event loop is blocked, so no timer of its own would run).
class TWatchdog {
public:
  explicit TWatchdog(const char *what)
      : Thread([this, what] {
          std::unique_lock lock(Mutex);
          if (!Woken.wait_for(lock, Limit, [this] { return Finished; }))
            qFatal("%s did not return within %lld s: the GUI thread hangs", what,
                   static_cast<long long>(Limit.count()));
        }) {}
  ~TWatchdog() {
    {
      std::lock_guard lock(Mutex);
      Finished = true;
    }
    Woken.notify_one();
    Thread.join();
  }

private:
  static constexpr std::chrono::seconds Limit{120};
  std::mutex Mutex;
  std::condition_variable Woken;
  bool Finished = false;
  std::thread Thread; // last: starts once the members above exist
};

// Checks the dialog's listing until check(model) holds, then rejects the
// dialog (the checks read the model only, never asking it to fetch).
void RejectOnceListed(QDialog &dialog, std::function<bool(const QFileSystemModel &)> check) {
  auto *model = dialog.findChild<QFileSystemModel *>();
  auto *poll = new QTimer(&dialog);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, model, check = std::move(check)] {
    if (model && check(*model))
      dialog.reject();
  });
  poll->start();
}

// The name and type the dialog shows for each entry of folder listed so far.
QMap<QString, QString> ListedTypes(const QFileSystemModel &model, const QString &folder) {
  QMap<QString, QString> types;
  const QModelIndex parent = model.index(folder);
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex entry = model.index(row, 0, parent);
    types[model.fileName(entry)] = model.type(entry);
  }
  return types;
}

} // namespace

Q_DECLARE_METATYPE(TDialogKind)

class TestFileDialogs : public QObject {
  Q_OBJECT

private slots:
  void init() {
    Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(Folder->isValid());
  }

  // /proc holds files (kmsg) whose reading waits for data that may never
  // come. The dialog must list the folder and stay responsive: it is closed
  // once it shows this process's own entry, which /proc lists after kmsg.
  void procDoesNotHangTheDialogs_data() {
    QTest::addColumn<TDialogKind>("kind");
    QTest::newRow("open") << TDialogKind::Open;
    QTest::newRow("save") << TDialogKind::Save;
    QTest::newRow("folder browser") << TDialogKind::Folder;
  }
  void procDoesNotHangTheDialogs() {
    QFETCH(TDialogKind, kind);
#ifdef Q_OS_WIN
    // Wine shows the host's /proc as Z:\proc, where its own file calls block
    // on kmsg before the dialog gets a say; Windows has no such folder.
    QSKIP("a Linux folder");
#endif
    if (!QFileInfo("/proc/self").isDir())
      QSKIP("no /proc here");
    const QString ownEntry = QString::number(QCoreApplication::applicationPid());
    bool listed = false;
    OnNextModal([&](QDialog &dialog) {
      RejectOnceListed(dialog, [&](const QFileSystemModel &model) {
        return listed = ListedTypes(model, "/proc").contains(ownEntry);
      });
    });
    TWatchdog watchdog("A dialog on /proc");
    TDialogService service;
    QCOMPARE(Ask(service, kind, "/proc/", "Scout Lists (*.pls)"), QString());
    QVERIFY(listed);
  }

  // Two files that differ only in their contents are shown with the same
  // type: the dialog has not read them (reading is what hangs on /proc).
  void filesAreTypedByTheirNamesAlone() {
    QFile pdf(Folder->filePath("report"));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    pdf.close();
    QFile empty(Folder->filePath("notes"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    const QString folder = QDir(Folder->path()).canonicalPath();
    QMap<QString, QString> types;
    OnNextModal([&](QDialog &dialog) {
      RejectOnceListed(dialog, [&](const QFileSystemModel &model) {
        types = ListedTypes(model, folder);
        return !types.value("report").isEmpty() && !types.value("notes").isEmpty();
      });
    });
    TDialogService service;
    Ask(service, TDialogKind::Open, folder);
    QCOMPARE(types.value("report"), types.value("notes"));
  }

  // Where a dialog starts: the folder asked for when it can be listed, else
  // the home folder.
  void startFolder_data() {
    QTest::addColumn<TDialogKind>("kind");
    QTest::addColumn<QString>("asked"); // "<temp>" stands for a fresh folder
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("a folder that exists") << TDialogKind::Save << "<temp>"
                                          << "<temp>";
    QTest::newRow("a folder that is gone") << TDialogKind::Save << "<temp>/gone/" << home;
    QTest::newRow("gone, open dialog") << TDialogKind::Open << "<temp>/gone/" << home;
    QTest::newRow("gone, folder browser") << TDialogKind::Folder << "<temp>/gone/" << home;
    QTest::newRow("a file, not a folder") << TDialogKind::Save << "<temp>/plain" << home;
    QTest::newRow("nothing") << TDialogKind::Open << "" << home;
#ifdef Q_OS_UNIX
    // Whoever runs as root can list any folder.
    if (geteuid() != 0)
      QTest::newRow("a folder that cannot be listed")
          << TDialogKind::Save << "<temp>/locked/" << home;
#endif
  }
  void startFolder() {
    QFETCH(TDialogKind, kind);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    const QString temp = QDir(Folder->path()).canonicalPath();
    QFile plain(temp + "/plain");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
#ifdef Q_OS_UNIX
    QVERIFY(QDir(temp).mkdir("locked"));
    QVERIFY(QFile::setPermissions(temp + "/locked", QFileDevice::Permissions()));
#endif

    QString started;
    OnNextModal([&](QDialog &dialog) {
      if (const auto *fileDialog = qobject_cast<QFileDialog *>(&dialog))
        started = fileDialog->directory().absolutePath();
      dialog.reject();
    });
    TDialogService service;
    Ask(service, kind, asked.replace("<temp>", temp));
    QFile::setPermissions(temp + "/locked",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(started, QDir(expected.replace("<temp>", temp)).absolutePath());
  }

  // The filter chosen in the save dialog gives its extension to a name typed
  // without one; a typed extension stays as typed (it decides the writer).
  void saveAddsTheChosenFiltersExtension_data() {
    QTest::addColumn<int>("filter"); // entry of the save dialog's filter list
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("exists"); // a file of that name is there already
    QTest::newRow("scout list") << 0 << "squad"
                                << "squad.pls" << false;
    QTest::newRow("CSV") << 1 << "squad"
                         << "squad.csv" << false;
    QTest::newRow("text") << 2 << "squad"
                          << "squad.txt" << false;
    QTest::newRow("typed extension under CSV") << 1 << "squad.txt"
                                               << "squad.txt" << false;
    QTest::newRow("typed capitals") << 0 << "squad.PLS"
                                    << "squad.PLS" << false;
    // The question about replacing is about the file that will be written.
    QTest::newRow("replacing") << 1 << "squad"
                               << "squad.csv" << true;
  }
  void saveAddsTheChosenFiltersExtension() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, exists);
    const QString folder = QDir(Folder->path()).canonicalPath();
    if (exists) {
      QFile old(folder + "/" + saved);
      QVERIFY(old.open(QIODevice::WriteOnly));
    }
    QString question;
    OnNextModal([&](QDialog &dialog) {
      // As the user does it: the filter first, then the name.
      auto *filters = dialog.findChild<QComboBox *>("fileTypeCombo");
      for (int step = 0; step < filter; ++step)
        QTest::keyClick(filters, Qt::Key_Down);
      dialog.findChild<QLineEdit *>("fileNameEdit")->setText(typed);
      if (exists)
        OnNextModal(
            [&](QDialog &shown) {
              if (auto *box = qobject_cast<QMessageBox *>(&shown)) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
              }
            },
            &dialog);
      dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    TDialogService service;
    const QString chosen = service.GetSaveFileName(
        nullptr, "Save a Scout List", folder,
        "Scout Lists (*.pls);;CSV (Comma Delimited) (*.csv);;Text File (*.txt)");
    QCOMPARE(chosen, folder + "/" + saved);
    QCOMPARE(question.contains(saved), exists);
  }

  // The question about unsaved changes answers to Alt+S and Alt+D; Save is
  // the default, Escape cancels.
  void unsavedChangesHaveAccelerators() {
    QStringList texts;
    OnNextModal([&texts](QDialog &dialog) {
      auto *box = qobject_cast<QMessageBox *>(&dialog);
      QVERIFY(box);
      for (const auto button : {QMessageBox::Save, QMessageBox::Discard})
        texts << box->button(button)->text();
      QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
      QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
    });
    TDialogService service;
    QCOMPARE(service.AskToSave(nullptr, "Rating Profiles", "Save the changes?"),
             QMessageBox::Discard);
    QCOMPARE(texts, QStringList({"&Save", "&Discard"}));
  }

private:
  std::unique_ptr<QTemporaryDir> Folder;
};

TALVORAN_GUI_TEST(TestFileDialogs)
#include "test_file_dialogs.moc"
