// The search dialog's presets: every control of every kind survives dialog ->
// file -> dialog, choosing a preset puts the controls it does not name back
// to their defaults, a bad or foreign preset changes nothing and says why,
// and Delete, Import and Export work on the files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "database_test_access.h"
#include "gui_test_main.h"
#include "search/criteria_preset.h"
#include "search/player_search_dialog.h"
#include "search/search_preset_row.h"

using namespace talvoran;

// Tests write presets as files or save them from the dialog, choose them in the preset row and
// compare the criteria or the controls with what is expected. The dialog and its small database
// are new for each test. The temporary folder is shared, but its Presets part is removed after
// each test, so the preset box starts empty.
class TestSearchPresets : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    Dialog = std::make_unique<TPlayerSearchDialog>();
    Db = std::make_unique<TXelDatabase>();
    // The records have to be in place before RebuildChoiceLists, which takes the nations and
    // divisions to choose from out of the database.
    TDatabaseTestAccess access(*Db);
    // The second name starts with the single byte D6, while presets are UTF-8, so finding this
    // nation by name takes a conversion. The escape ends at the "s" only because that is no hex
    // digit; a letter from a to f would be read into it.
    for (const char *name : {"Norland", "\xD6sterland"}) {
      TNationRecord nation;
      nation.ShortName.Assign(name);
      access.AddNation(nation);
    }
    TDivisionRecord division;
    division.Name.Assign("Premier");
    access.AddDivision(division);
    Dialog->RebuildChoiceLists(*Db);
    Row().SetFolder(Folder.filePath("Presets"));
    Row().Dialogs().SetAnswersOnly(true);
  }
  // The dialog goes first, since its criteria can point at records of the database, as the nation
  // does.
  void cleanup() {
    Dialog.reset();
    Db.reset();
    QDir(Folder.filePath("Presets")).removeRecursively();
  }

  void theRowStandsAboveThePages() {
    Dialog->show();
    // Positions are settled only once the window has been laid out and shown; before that the
    // geometry below could be meaningless.
    QVERIFY(QTest::qWaitForWindowExposed(Dialog.get()));
    for (const char *name : {"FcmbPreset", "FbtnPresetSaveAs", "FbtnPresetDelete",
                             "FbtnPresetImport", "FbtnPresetExport"})
      QVERIFY2(Row().findChild<QWidget *>(name), name);
    QVERIFY(Row().geometry().bottom() < Dialog->findChild<QWidget *>("FpcSearchOptions")->y());
    // Push buttons in a dialog can take over the Enter key, so this checks that the added preset
    // buttons leave it to OK.
    QVERIFY(Dialog->findChild<QPushButton *>("FbtnOK")->isDefault());
  }

  void everyControlRoundTripsThroughAFile() {
    const std::map<QString, QString> values = SetEveryControl();
    const TSearchCriteria criteria = Dialog->Criteria();
    // Guards the test itself: if setting the controls changed no criterion, the round trip would
    // compare defaults with defaults.
    QVERIFY(!(criteria == TSearchCriteria{}));
    Row().Dialogs().QueuePath(Folder.filePath("Presets/Everything.json"));
    Click("FbtnPresetSaveAs");
    QCOMPARE(Row().Combo()->currentText(), QString("Everything"));

    // Back to the defaults before choosing, so that what the controls show afterwards can only
    // have come from the file.
    Click("FbtnReset");
    QVERIFY(Dialog->Criteria() == TSearchCriteria{});
    QVERIFY(Row().ChoosePreset(Row().Combo()->findText("Everything")));
    // The same criteria are compared as JSON first, because a mismatch then prints both texts,
    // while the plain check after it reports only that they differ.
    QCOMPARE(QString::fromStdString(PresetJson(Dialog->Criteria())),
             QString::fromStdString(PresetJson(criteria)));
    QVERIFY(Dialog->Criteria() == criteria);
    // Compares the controls as well as the criteria, which catches a control whose state was
    // restored differently from what it showed.
    QCOMPARE(Values(), values);
  }

  void choosingAPresetPutsTheOthersToTheirDefaults() {
    // The backslash sequence stands in a raw string, so it reaches the file as written and the
    // preset reader has to decode it.
    WritePreset("Keepers", R"({"goalkeeper": true, "nation": "\u00d6sterland", "max-age": 23})");
    // Moves the controls off their defaults first; otherwise those the preset does not name would
    // be right without being put back.
    SetEveryControl();
    QVERIFY(Row().ChoosePreset(Row().Combo()->findText("Keepers")));
    TSearchCriteria expected;
    expected.Goalkeeper = true;
    // Österland was added second, so it is item 1. The criteria hold the address of the record, so
    // it has to be the one in this database.
    expected.Nation = &Db->Nations().Items(1);
    expected.MaxAge = 23;
    QVERIFY(Dialog->Criteria() == expected);
  }

  void aBadOrForeignPresetChangesNothingAndSaysWhy_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("message");
    // The ability of 150 comes before the nation that fails, so a reader that applied keys one by
    // one would already have changed a control.
    QTest::newRow("unknown nation") << R"({"min-ability": 150, "nation": "Atlantis"})"
                                    << R"("nation": this saved game has no nation 'Atlantis')";
    QTest::newRow("not JSON")
        << "{"
        << "Bad.json: line 1, column 2: the file ends before the JSON text does";
    QTest::newRow("unknown key") << R"({"speed": 3})"
                                 << R"("speed": unknown key)";
    // 21 is the first value above the range, which checks the limit itself.
    QTest::newRow("out of range") << R"({"max-finishing": 21})"
                                  << R"("max-finishing": 21 is not within 0..20)";
  }
  void aBadOrForeignPresetChangesNothingAndSaysWhy() {
    QFETCH(QString, json);
    QFETCH(QString, message);
    WritePreset("Bad", json);
    // The controls are moved off their defaults first, so a failed choice that reset them would
    // show as well as one that applied part of the preset.
    const std::map<QString, QString> before = SetEveryControl();
    QVERIFY(!Row().ChoosePreset(Row().Combo()->findText("Bad")));
    QCOMPARE(Values(), before);
    // Exactly one message, and it has to fit on one line, whatever the reason.
    QCOMPARE(Row().Dialogs().Requests().size(), std::size_t{1});
    const QString shown = Row().Dialogs().Requests().back().Text;
    QVERIFY2(shown.contains(message), qPrintable(shown));
    QVERIFY(!shown.contains('\n'));
  }

  // The preset box names a preset only while the controls show what it
  // holds: Reset or a change of any kind of control leaves it empty.
  void thePresetBoxEmptiesOnceAControlDiffers() {
    WritePreset("Keepers", R"({"goalkeeper": true, "max-age": 23})");
    // Gives a plain QWidget, and the casts below are not checked, so each name has to belong to a
    // control of the type it is cast to.
    const auto find = [this](const char *name) { return Dialog->findChild<QWidget *>(name); };
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"Reset", [this] { Click("FbtnReset"); }},
        {"name typed", [&] { QTest::keyClicks(find("FedName"), "x"); }},
        {"age typed",
         [&] {
           // With the text selected the typed 24 replaces the 23 from the preset; otherwise the
           // digits would be added to it.
           static_cast<QSpinBox *>(find("FspeMaxAge"))->selectAll();
           QTest::keyClicks(find("FspeMaxAge"), "24");
         }},
        {"age stepped", [&] { static_cast<QSpinBox *>(find("FspeMinAge"))->stepUp(); }},
        {"box ticked", [&] { static_cast<QCheckBox *>(find("FcbDefender"))->click(); }},
        {"box cleared", [&] { static_cast<QCheckBox *>(find("FcbGoalkeeper"))->click(); }},
        {"nation chosen",
         [&] { static_cast<QComboBox *>(find("FcmbNation"))->setCurrentIndex(1); }},
        {"contract typed", [&] { QTest::keyClicks(find("FcmbContract"), "Expired"); }},
    };
    for (const auto &[what, change] : changes) {
      // Choosing the preset again undoes the change of the round before. Without it the box would
      // already be empty and the next change would prove nothing. It also ticks the goalkeeper box
      // that "box cleared" needs.
      QVERIFY(Row().ChoosePreset(Row().Combo()->findText("Keepers")));
      QCOMPARE(Row().Combo()->currentText(), QString("Keepers"));
      change();
      QVERIFY2(Row().Combo()->currentIndex() == -1, what);
    }
    // A control set to the value the preset holds leaves it shown, and so
    // does a preset just saved.
    QVERIFY(Row().ChoosePreset(Row().Combo()->findText("Keepers")));
    static_cast<QSpinBox *>(find("FspeMaxAge"))->setValue(23);
    static_cast<QCheckBox *>(find("FcbGoalkeeper"))->setChecked(true);
    QCOMPARE(Row().Combo()->currentText(), QString("Keepers"));
    // Makes the controls differ from Keepers, so that the name shown after saving can only be that
    // of the new preset.
    static_cast<QCheckBox *>(find("FcbSweeper"))->setChecked(true);
    Row().Dialogs().QueuePath(Folder.filePath("Presets/Sweepers.json"));
    Click("FbtnPresetSaveAs");
    QCOMPARE(Row().Combo()->currentText(), QString("Sweepers"));
    Click("FbtnReset");
    QCOMPARE(Row().Combo()->currentIndex(), -1);
  }

  void deleteImportAndExport() {
    // A folder beside Presets, so that an exported file is not itself one of the listed presets.
    QDir().mkpath(Folder.filePath("Elsewhere"));
    Dialog->findChild<QCheckBox *>("FcbDefender")->setChecked(true);
    const QString exported = Folder.filePath("Elsewhere/Backs.json");
    Row().Dialogs().QueuePath(exported);
    Click("FbtnPresetExport");
    QVERIFY(QFile::exists(exported));
    QCOMPARE(Row().Combo()->count(), 0); // exported, not kept

    // Clears the defender box, so that finding it checked after the import shows that the imported
    // preset was also applied.
    Click("FbtnReset");
    Row().Dialogs().QueuePath(exported);
    Click("FbtnPresetImport");
    QCOMPARE(Row().Combo()->currentText(), QString("Backs"));
    QVERIFY(QFile::exists(Folder.filePath("Presets/Backs.json")));
    QVERIFY(Dialog->findChild<QCheckBox *>("FcbDefender")->isChecked());

    // Delete asks first: No keeps the preset, Yes removes it.
    Row().Dialogs().QueueMessageAnswer(QMessageBox::No);
    Click("FbtnPresetDelete");
    QCOMPARE(Row().Dialogs().Requests().back().Text, QString("Delete the preset \"Backs\"?"));
    QVERIFY(QFile::exists(Folder.filePath("Presets/Backs.json")));
    QCOMPARE(Row().Combo()->currentText(), QString("Backs"));
    Row().Dialogs().QueueMessageAnswer(QMessageBox::Yes);
    Click("FbtnPresetDelete");
    QVERIFY(!QFile::exists(Folder.filePath("Presets/Backs.json")));
    QCOMPARE(Row().Combo()->count(), 0);
    QVERIFY(QFile::exists(exported)); // the export stays

    // A bad file is not imported.
    QFile bad(Folder.filePath("Elsewhere/Bad.json"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // An array is valid JSON but not the object a preset consists of, so the import has to look at
    // the content before it copies the file.
    bad.write("[]");
    bad.close();
    Row().Dialogs().QueuePath(bad.fileName());
    Click("FbtnPresetImport");
    QVERIFY(!QFile::exists(Folder.filePath("Presets/Bad.json")));
  }

private:
  TSearchPresetRow &Row() { return *Dialog->PresetRow(); }
  void Click(const char *name) {
    QTest::mouseClick(Dialog->findChild<QPushButton *>(name), Qt::LeftButton);
  }
  // The file is closed before ReloadPresets, so that the row finds it complete and lists it for
  // findText. A failed QVERIFY here leaves only this helper, and the calling test goes on.
  void WritePreset(const QString &name, const QString &json) {
    QDir().mkpath(Folder.filePath("Presets"));
    QFile file(Folder.filePath("Presets/" + name + ".json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json.toUtf8());
    file.close();
    Row().ReloadPresets();
  }

  // Every control of the four pages to a value other than its default: spin
  // edits to the other end of their range (or a number near it), check
  // boxes checked, combos to their last item, the name typed.
  std::map<QString, QString> SetEveryControl() {
    Dialog->findChild<QLineEdit *>("FedName")->setText(QString::fromUtf8("Jörg"));
    for (QSpinBox *spin : Dialog->findChildren<QSpinBox *>()) {
      // For a spin edit without a lower limit the value depends on the length of its name: ten
      // characters give 3. Controls with names of different lengths so get different values, and a
      // mix-up between them shows.
      const bool unlimited = spin->minimum() == INT_MIN;
      // In a range of 0 to 20, a control at 20 goes to 1 and one at 0 goes to 19. Staying one
      // short of the end avoids the limits themselves.
      spin->setValue(unlimited ? -7 + spin->objectName().size()
                               : (spin->value() == spin->maximum() ? spin->minimum() + 1
                                                                   : spin->maximum() - 1));
    }
    for (QCheckBox *box : Dialog->findChildren<QCheckBox *>())
      box->setChecked(true);
    // The preset box is left out here and in Values, as it names a preset and holds no criterion.
    for (QComboBox *combo : Dialog->findChildren<QComboBox *>())
      if (combo != Row().Combo())
        combo->setCurrentIndex(combo->count() - 1);
    // Read back only after everything is set, so the result is what the controls really show, even
    // if one of them limited or changed another.
    return Values();
  }
  // What every control holding a criterion shows, by object name. The
  // minimum ability gain belongs to the comparison with an earlier save, not
  // to the criteria a preset holds, so choosing a preset clears it.
  std::map<QString, QString> Values() {
    // Keyed by object name, so two controls of the same name would overwrite each other and only
    // one would be compared.
    std::map<QString, QString> values;
    values["FedName"] = Dialog->findChild<QLineEdit *>("FedName")->text();
    for (QSpinBox *spin : Dialog->findChildren<QSpinBox *>())
      values[spin->objectName()] = QString::number(spin->value());
    for (QCheckBox *box : Dialog->findChildren<QCheckBox *>())
      values[box->objectName()] = box->isChecked() ? "1" : "0";
    for (QComboBox *combo : Dialog->findChildren<QComboBox *>())
      if (combo != Row().Combo())
        values[combo->objectName()] = combo->currentText();
    values.erase("FcbMinAbilityGain");
    values.erase("FspeMinAbilityGain");
    return values;
  }

  QTemporaryDir Folder;
  // Declared before the dialog and therefore destroyed after it, the same order that cleanup
  // keeps.
  std::unique_ptr<TXelDatabase> Db;
  std::unique_ptr<TPlayerSearchDialog> Dialog;
};

TALVORAN_GUI_TEST(TestSearchPresets)
#include "test_search_presets.moc"
