// The player search dialog driven through its real widgets, found by their
// object names: defaults and ranges, Reset, Enter and Escape in the spin
// edits, the nation/division choice lists, and the criteria each control
// produces.
//
// Run with "--screenshot DIR" to save a picture of each page to DIR instead
// of running the tests.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "database_test_access.h"
#include "gui_test_main.h"
#include "screenshot_main.h"
#include "search/player_search_dialog.h"

using namespace talvoran;

namespace {

// A member pointer or, for an attribute, a lambda: where the value lives.
using TSpinField = std::function<std::int32_t &(TSearchCriteria &)>;
using TCheckField = bool TSearchCriteria::*;
using TIndexField = int TSearchCriteria::*;

// A string_view need not end with a zero, so the length is passed along.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One spin edit: its object name, the range and default it must show, and a way to reach its value
// in a TSearchCriteria. Field returns a reference, so the tests use it both to read a result and
// to build an expected one.
struct TSpinCase {
  QString Name;
  int Lowest;
  int Highest;
  int Default;
  TSpinField Field;
};

// Every spin edit of the dialog with its range, default and criteria field.
std::vector<TSpinCase> SpinCases() {
  // Where the range is limited, the defaults sit at its ends, so that untouched edits span the
  // whole range; the maximum age is the exception and starts at 0. Fees, values and wages take any
  // int and start at 0.
  std::vector<TSpinCase> cases{
      {"FspeMinAge", 0, 255, 0, &TSearchCriteria::MinAge},
      {"FspeMaxAge", 0, 255, 0, &TSearchCriteria::MaxAge},
      {"FspeAbilityMin", 0, 200, 0, &TSearchCriteria::AbilityMin},
      {"FspeAbilityMax", 0, 200, 200, &TSearchCriteria::AbilityMax},
      {"FspePotentialAbilityMin", 0, 200, 0, &TSearchCriteria::PotentialAbilityMin},
      {"FspePotentialAbilityMax", 0, 200, 200, &TSearchCriteria::PotentialAbilityMax},
      {"FspeScoutRatingMin", 0, 100, 0, &TSearchCriteria::ScoutRatingMin},
      {"FspeScoutRatingMax", 0, 100, 100, &TSearchCriteria::ScoutRatingMax},
      {"FspeHomeReputationMin", 0, 10000, 0, &TSearchCriteria::HomeReputationMin},
      {"FspeHomeReputationMax", 0, 10000, 10000, &TSearchCriteria::HomeReputationMax},
      {"FspeCurrentReputationMin", 0, 10000, 0, &TSearchCriteria::CurrentReputationMin},
      {"FspeCurrentReputationMax", 0, 10000, 10000, &TSearchCriteria::CurrentReputationMax},
      {"FspeWorldReputationMin", 0, 10000, 0, &TSearchCriteria::WorldReputationMin},
      {"FspeWorldReputationMax", 0, 10000, 10000, &TSearchCriteria::WorldReputationMax},
      {"FspeClubReputationMin", 0, 10000, 0, &TSearchCriteria::ClubReputationMin},
      {"FspeClubReputationMax", 0, 10000, 10000, &TSearchCriteria::ClubReputationMax},
      {"FspeMinReleaseFee", INT_MIN, INT_MAX, 0, &TSearchCriteria::MinReleaseFee},
      {"FspeMaxReleaseFee", INT_MIN, INT_MAX, 0, &TSearchCriteria::MaxReleaseFee},
      {"FspeMinValue", INT_MIN, INT_MAX, 0, &TSearchCriteria::MinValue},
      {"FspeMaxValue", INT_MIN, INT_MAX, 0, &TSearchCriteria::MaxValue},
      {"FspeMinWage", INT_MIN, INT_MAX, 0, &TSearchCriteria::MinWage},
      {"FspeMaxWage", INT_MIN, INT_MAX, 0, &TSearchCriteria::MaxWage},
  };
  for (const TAttributeCriterion &attribute : AttributeCriteria) {
    // A copy, since the lambdas are called long after the loop has ended.
    const TAttribute which = attribute.Attribute;
    // The return type is spelled out because a lambda would otherwise return a copy, and writing
    // through Field would not reach the criteria.
    cases.push_back(
        {"FspeMin" + Text(attribute.FieldName), 0, 20, 0,
         [which](TSearchCriteria &c) -> std::int32_t & { return c.Attribute(which).Min; }});
    cases.push_back(
        {"FspeMax" + Text(attribute.FieldName), 0, 20, 20,
         [which](TSearchCriteria &c) -> std::int32_t & { return c.Attribute(which).Max; }});
  }
  return cases;
}

// One check box: its object name, its caption and the flag it sets.
struct TCheckCase {
  QString Name;
  QString Caption;
  TCheckField Field;
};

// Three boxes share the caption "Active", so a box can be told apart by its object name only. The
// box for the minimum ability gain is not in this table, just as its spin edit is not in
// SpinCases().
std::vector<TCheckCase> CheckCases() {
  return {
      {"FcbEUNational", "EU National:", &TSearchCriteria::EUNational},
      {"FcbGoalkeeper", "Goalkeeper", &TSearchCriteria::Goalkeeper},
      {"FcbDefender", "Defender", &TSearchCriteria::Defender},
      {"FcbMidfielder", "Midfielder", &TSearchCriteria::Midfielder},
      {"FcbAttacker", "Attacker", &TSearchCriteria::Attacker},
      {"FcbSweeper", "Sweeper", &TSearchCriteria::Sweeper},
      {"FcbDefensiveMidfielder", "Def. Midfielder", &TSearchCriteria::DefensiveMidfielder},
      {"FcbAttackingMidfielder", "Att. Midfielder", &TSearchCriteria::AttackingMidfielder},
      {"FcbLeftSide", "Left Side", &TSearchCriteria::LeftSide},
      {"FcbCentral", "Central", &TSearchCriteria::Central},
      {"FcbRightSide", "Right Side", &TSearchCriteria::RightSide},
      {"FcbWingBack", "Wing Back", &TSearchCriteria::WingBack},
      {"FcbFreeRole", "Free Role", &TSearchCriteria::FreeRole},
      {"FcbBosman", "Leaving On Bosman Ruling", &TSearchCriteria::Bosman},
      {"FcbTransferArranged", "Not Transfer Arranged", &TSearchCriteria::TransferArranged},
      {"FcbNonPromotion", "Non Promotion Release", &TSearchCriteria::NonPromotion},
      {"FcbNonPromotionActive", "Active", &TSearchCriteria::NonPromotionActive},
      {"FcbRelegation", "Relegation Release", &TSearchCriteria::Relegation},
      {"FcbRelegationActive", "Active", &TSearchCriteria::RelegationActive},
      {"FcbNonPlaying", "Non Playing Release", &TSearchCriteria::NonPlaying},
      {"FcbNonPlayingActive", "Active", &TSearchCriteria::NonPlayingActive},
      {"FcbMinimumFee", "Minimum Fee Release", &TSearchCriteria::MinimumFee},
  };
}

// One combo box with a fixed choice. Field receives the index of the chosen item, or -1 when none
// is chosen.
struct TComboCase {
  QString Name;
  QStringList Items;
  TIndexField Field;
};

// The order of the items is part of the contract, because the criteria hold the index: "Expiring"
// is stored as 2.
std::vector<TComboCase> ComboCases() {
  return {
      {"FcmbContract",
       {"Free Transfer", "Expired", "Expiring", "Unprotected"},
       &TSearchCriteria::Contract},
      {"FcmbTransferStatus",
       {"Transfer Listed By Club", "Transfer Listed By Request", "Listed For Loan"},
       &TSearchCriteria::TransferStatus},
      {"FcmbSquadStatus",
       {"Uncertain", "Indispensable To The Club", "Important First Team Player",
        "Used In A Squad Rotation System", "Backup For The First Team",
        "Hot Prospect For The Future", "Decent Young Player", "Not Needed By The Club", "On Trial"},
       &TSearchCriteria::SquadStatus},
      {"FcmbContractType",
       {"Part Time Monthly Contract", "Part Time Contract", "Part Time Trial Contract",
        "Part Time Loan Contract", "Full Time Monthly Contract", "Full Time Contract",
        "Full Time Trial Contract", "Full Time Loan Contract"},
       &TSearchCriteria::ContractType},
  };
}

QStringList ItemTexts(const QComboBox &combo) {
  QStringList texts;
  for (int i = 0; i < combo.count(); ++i)
    texts << combo.itemText(i);
  return texts;
}

TNationRecord Nation(std::string_view shortName) {
  TNationRecord nation;
  nation.ShortName.Assign(shortName);
  return nation;
}

TDivisionRecord Division(std::string_view name) {
  TDivisionRecord division;
  division.Name.Assign(name);
  return division;
}

// A small saved game: nations and divisions in a deliberately unsorted
// container order.
struct TWorld {
  // The records live in the database, and the two vectors below only point to them, so a TWorld
  // must exist for as long as its pointers are used.
  TXelDatabase Database;
  // In the order the names were given, whatever order the dialog shows. A test can therefore say
  // which record an item must carry.
  std::vector<const TNationRecord *> Nations;
  std::vector<const TDivisionRecord *> Divisions;

  TWorld(std::initializer_list<std::string_view> nations,
         std::initializer_list<std::string_view> divisions) {
    // Addresses are collected while more records are added, which relies on the database leaving
    // existing records where they are.
    TDatabaseTestAccess access(Database);
    for (std::string_view name : nations)
      Nations.push_back(&access.AddNation(Nation(name)));
    for (std::string_view name : divisions)
      Divisions.push_back(&access.AddDivision(Division(name)));
  }
};

} // namespace

// The tables above drive most tests: they name a widget, change it, and compare Criteria() with a
// TSearchCriteria built through the same table entry. The dialog is new for each test, but loops
// within a test use one dialog and reset it in between.
class TestPlayerSearchDialog : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TPlayerSearchDialog> Dialog;

  // Returns null if there is no such widget of that type. The warning names the widget, which
  // helps when the failure comes from a loop over many names.
  template <typename T> T *Find(const QString &name) const {
    T *widget = Dialog->findChild<T *>(name);
    if (!widget)
      qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return widget;
  }
  QTabWidget *Pages() const { return Find<QTabWidget>("FpcSearchOptions"); }
  // A real mouse click. Several tests use it without ever showing the dialog, which works because
  // the event is sent straight to the button.
  void ClickReset() const { QTest::mouseClick(Find<QPushButton>("FbtnReset"), Qt::LeftButton); }

private slots:
  void init() { Dialog = std::make_unique<TPlayerSearchDialog>(); }
  void cleanup() { Dialog.reset(); }

  void windowIsAFixedDialogWithFourPages() {
    QCOMPARE(Dialog->windowTitle(), QString("Player Search"));
    const Qt::WindowFlags flags = Dialog->windowFlags();
    // CustomizeWindowHint switches off the platform's default title bar, so that only the hints
    // asked for remain: a title, with no close, system menu or size buttons.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    Dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(Dialog.get()));
    // Equal minimum and maximum sizes are what makes the window fixed. They are compared once it
    // is on the screen and its layout is done.
    QCOMPARE(Dialog->minimumSize(), Dialog->maximumSize());

    QTabWidget *pages = Pages();
    QVERIFY(pages);
    const QStringList names{"FtsGeneral", "FtsContract", "FtsAttributes1", "FtsAttributes2"};
    const QStringList captions{"&General", "&Contract", "Attributes &1", "Attributes &2"};
    // Comes before the loop, which uses the same index for the pages and for both lists.
    QCOMPARE(pages->count(), names.size());
    for (int i = 0; i < pages->count(); ++i) {
      QCOMPARE(pages->widget(i)->objectName(), names[i]);
      QCOMPARE(pages->tabText(i), captions[i]);
    }
    QCOMPARE(pages->currentIndex(), 0);

    auto *ok = Find<QPushButton>("FbtnOK");
    // As the default button, OK is what Enter presses from anywhere in the dialog.
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(Find<QPushButton>("FbtnCancel")->text(), QString("Cancel"));
    QCOMPARE(Find<QPushButton>("FbtnReset")->text(), QString("Reset"));
  }

  void captions() {
    // An ampersand marks the letter for the Alt key and is part of the text Qt returns. Some
    // captions differ from the widget's name: the edit pair for Vision is labelled "Creativity:".
    std::vector<std::pair<QString, QString>> captions{
        {"FgbGeneral", "G&eneral:"},
        {"FgbPositions", "&Positions"},
        {"FgbAbility", "&Ability:"},
        {"FgbReputation", "&Reputation:"},
        {"FgbContract", "C&ontract:"},
        {"FgbReleaseClauses", "&Release Clauses:"},
        {"FgbStatus", "&Status:"},
        {"FgbContractDetails", "Contract &Details"},
        {"FlblAcceleration", "Acceleration:"},
        {"FlblVision", "Creativity:"},
        {"FlblVisionLine", "-"},
        {"FlblLeadership", "Influence:"},
        {"FlblImportantMatches", "Important Matches:"},
        {"FlblMovement", "Off The Ball:"},
        {"FlblPlayerPace", "Pace:"},
        {"FlblLoyality", "Loyality:"},
        {"FlblFreeKicks", "Set Pieces:"},
        {"FlblWorkRate", "Work Rate:"},
        {"FlblWorkRateLine", "-"},
    };
    for (const TCheckCase &check : CheckCases())
      captions.emplace_back(check.Name, check.Caption);
    for (const auto &[name, caption] : captions) {
      // Looked up as a plain QWidget, because the table mixes group boxes, check boxes and labels.
      // The casts below pick the right way to read the text, and any other kind of widget leaves
      // it empty and fails.
      QWidget *widget = Find<QWidget>(name);
      QVERIFY2(widget, qPrintable(name));
      QString text;
      if (auto *group = qobject_cast<QGroupBox *>(widget))
        text = group->title();
      else if (auto *box = qobject_cast<QCheckBox *>(widget))
        text = box->text();
      else if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
      QVERIFY2(text == caption, qPrintable(name + ": " + text));
    }
    // Right to left puts the caption in front of the box, in line with the labels of the other
    // rows.
    QCOMPARE(Find<QCheckBox>("FcbEUNational")->layoutDirection(), Qt::RightToLeft);
  }

  void spinEditRangesAndDefaults() {
    // The minimum ability gain's spin edit is the 119th.
    QCOMPARE(Dialog->findChildren<QSpinBox *>().size(), qsizetype(119));
    for (const TSpinCase &spin : SpinCases()) {
      auto *edit = Find<QSpinBox>(spin.Name);
      QVERIFY2(edit, qPrintable(spin.Name));
      QVERIFY2(edit->minimum() == spin.Lowest, qPrintable(spin.Name));
      QVERIFY2(edit->maximum() == spin.Highest, qPrintable(spin.Name));
      QVERIFY2(edit->value() == spin.Default, qPrintable(spin.Name));
    }
  }

  void otherControlsStartEmpty() {
    QCOMPARE(Find<QLineEdit>("FedName")->text(), QString());
    for (const TCheckCase &check : CheckCases())
      QVERIFY2(!Find<QCheckBox>(check.Name)->isChecked(), qPrintable(check.Name));
    // The fixed lists have their items from the start, but no item is chosen.
    for (const TComboCase &combo : ComboCases()) {
      auto *box = Find<QComboBox>(combo.Name);
      QVERIFY(box);
      QCOMPARE(ItemTexts(*box), combo.Items);
      QCOMPARE(box->currentIndex(), -1);
      QCOMPARE(box->currentText(), QString());
    }
    // These three depend on the saved game and stay empty until RebuildChoiceLists() is called.
    for (const char *name : {"FcmbNation", "FcmbBased", "FcmbDivision"}) {
      auto *box = Find<QComboBox>(name);
      QVERIFY(box);
      QCOMPARE(box->count(), 0);
      QCOMPARE(box->currentText(), QString());
    }
    // An untouched dialog must produce exactly the default criteria, so the defaults of the
    // widgets and those of the struct have to be changed together.
    QVERIFY(Dialog->Criteria() == TSearchCriteria{});
  }

  // Reset puts back every default, whatever was changed, and leaves the page,
  // the combo items and the dialog itself as they are.
  void resetRestoresEveryDefault() {
    const TWorld world({"Wales", "Brazil"}, {"Premier Division"});
    // Without a world the nation and division lists would have no item to select below.
    Dialog->RebuildChoiceLists(world.Database);
    Dialog->show();

    Find<QLineEdit>("FedName")->setText("Smith");
    // Picks a value that is within the range and differs from the default: 0 becomes 7, 200
    // becomes 193 and 20 becomes 13.
    for (const TSpinCase &spin : SpinCases())
      Find<QSpinBox>(spin.Name)->setValue(spin.Default == 0 ? 7 : spin.Default - 7);
    for (const TCheckCase &check : CheckCases())
      Find<QCheckBox>(check.Name)->setChecked(true);
    // Index 1 exists in all four fixed lists, the shortest of which has three items.
    for (const TComboCase &combo : ComboCases())
      Find<QComboBox>(combo.Name)->setCurrentIndex(1);
    for (const char *name : {"FcmbNation", "FcmbBased", "FcmbDivision"})
      Find<QComboBox>(name)->setCurrentIndex(0);
    Pages()->setCurrentIndex(2);
    const TSearchCriteria changed = Dialog->Criteria();
    // Makes sure that the changes reached the criteria at all; otherwise the comparison after the
    // reset would pass without a reset.
    QCOMPARE(changed.AbilityMax, 193);
    QVERIFY(changed.Nation != nullptr && changed.Division != nullptr);

    ClickReset();

    QVERIFY(Dialog->Criteria() == TSearchCriteria{});
    // The text is checked besides the value, since an edit could hold the right number and still
    // show something else.
    for (const TSpinCase &spin : SpinCases())
      QCOMPARE(Find<QSpinBox>(spin.Name)->text(), QString::number(spin.Default));
    for (const char *name : {"FcmbContract", "FcmbNation", "FcmbDivision"}) {
      QCOMPARE(Find<QComboBox>(name)->currentText(), QString());
      QCOMPARE(Find<QComboBox>(name)->currentIndex(), -1);
    }
    // The selection is gone but the items are still there: two nations and nine squad statuses.
    QCOMPARE(Find<QComboBox>("FcmbNation")->count(), 2);
    QCOMPARE(Find<QComboBox>("FcmbSquadStatus")->count(), 9);
    QCOMPARE(Pages()->currentIndex(), 2);
    QVERIFY(Dialog->isVisible());
  }

  void resetClearsTypedComboText() {
    const TWorld world({"Wales"}, {});
    Dialog->RebuildChoiceLists(world.Database);
    for (const char *name : {"FcmbNation", "FcmbContractType"}) {
      auto *combo = Find<QComboBox>(name);
      // The text names no item, so the index is -1 already. Reset has to clear the text itself and
      // cannot rely on the index changing.
      combo->setEditText("some typed text");
      ClickReset();
      QCOMPARE(combo->currentText(), QString());
    }
  }

  // Enter and Escape in every one of the spin edits close the dialog.
  void enterAndEscapeInSpinEdits_data() {
    // Keys and results are passed as int and turned back into a key in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::addRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::addRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
  }
  void enterAndEscapeInSpinEdits() {
    QFETCH(int, key);
    QFETCH(int, result);
    // Neither Accepted (1) nor Rejected (0), so a result that nobody set cannot be taken for the
    // right one.
    constexpr int Unset = 42;
    for (const TSpinCase &spin : SpinCases()) {
      auto *edit = Find<QSpinBox>(spin.Name);
      // Brings the page with this edit to the front, as an edit on another page is hidden and
      // would not be typed into by a user.
      for (int i = 0; i < Pages()->count(); ++i)
        if (Pages()->widget(i)->isAncestorOf(edit))
          Pages()->setCurrentIndex(i);
      // open() shows the dialog without blocking, so the test can go on and send the key.
      Dialog->open();
      // Set after open(), because a dialog that has just been opened has the result 0, which looks
      // the same as Rejected.
      Dialog->setResult(Unset);
      QTest::keyClick(edit, Qt::Key(key));
      QVERIFY2(!Dialog->isVisible(), qPrintable(spin.Name));
      QCOMPARE(Dialog->result(), result);
    }
  }

  void enterTakesTheTypedValue() {
    Dialog->open();
    auto *edit = Find<QSpinBox>("FspeMinAcceleration");
    // With the old text selected, the digits replace the "0" instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "13");
    // The number is still being edited when Enter arrives, so it must be taken over before the
    // dialog closes.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(Dialog->result(), int(QDialog::Accepted));
    QCOMPARE(Dialog->Criteria().Attribute(TAttribute::Acceleration).Min, 13);
  }

  void otherKeysKeepTheirEffect() {
    Dialog->open();
    auto *edit = Find<QSpinBox>("FspeAbilityMin");
    // Two steps up and one down from 0 give 1. The special treatment of Enter and Escape must not
    // swallow the arrow keys.
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->value(), 1);
    QVERIFY(Dialog->isVisible());
  }

  void pageLastUsedIsShownAgain() {
    Dialog->open();
    Pages()->setCurrentIndex(3);
    // Cancel closes the dialog but keeps the object, and with it the page, for the next open().
    Find<QPushButton>("FbtnCancel")->click();
    QVERIFY(!Dialog->isVisible());
    Dialog->open();
    QCOMPARE(Pages()->currentWidget()->objectName(), QString("FtsAttributes2"));
  }

  void valueRanges_data() {
    // The value given to setValue() and the value the criteria must then hold. A limited edit
    // moves it to the nearest end, so 250 becomes 200 and -3 becomes 0, while the unlimited ones
    // pass INT_MAX and INT_MIN through unchanged.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("read");
    QTest::addRow("ability above 200") << "FspeAbilityMax" << 250 << 200;
    QTest::addRow("ability below 0") << "FspeAbilityMin" << -3 << 0;
    QTest::addRow("potential ability") << "FspePotentialAbilityMax" << 201 << 200;
    QTest::addRow("scout rating") << "FspeScoutRatingMax" << 101 << 100;
    QTest::addRow("reputation") << "FspeWorldReputationMax" << 10001 << 10000;
    QTest::addRow("attribute above 20") << "FspeMinVision" << 21 << 20;
    QTest::addRow("attribute below 0") << "FspeMaxWorkRate" << -1 << 0;
    QTest::addRow("negative age") << "FspeMinAge" << -5 << 0;
    QTest::addRow("age beyond a byte") << "FspeMaxAge" << 99999999 << 255;
    QTest::addRow("negative release fee") << "FspeMinReleaseFee" << -1000000 << -1000000;
    QTest::addRow("largest value") << "FspeMaxValue" << INT_MAX << INT_MAX;
    QTest::addRow("smallest wage") << "FspeMinWage" << INT_MIN << INT_MIN;
  }
  void valueRanges() {
    QFETCH(QString, name);
    QFETCH(int, set);
    QFETCH(int, read);
    Find<QSpinBox>(name)->setValue(set);
    // Not const, because Field takes the criteria by plain reference in order to serve for writing
    // too.
    TSearchCriteria criteria = Dialog->Criteria();
    // The name leads back to the table entry that knows which field belongs to the edit.
    for (const TSpinCase &spin : SpinCases())
      if (spin.Name == name)
        QCOMPARE(spin.Field(criteria), read);
  }

  // What the user types: a negative number where there is no limit, and text
  // that is not a whole number, which reads as 0.
  void typedValues_data() {
    // Nothing ends the editing in this test, so Criteria() has to make sense of the text as it
    // stands, even when it is not a number yet.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("read");
    QTest::addRow("negative age, read as 0") << "FspeMinAge"
                                             << "-12" << 0;
    QTest::addRow("negative wage") << "FspeMaxWage"
                                   << "-250" << -250;
    QTest::addRow("lone minus") << "FspeMaxValue"
                                << "-" << 0;
    QTest::addRow("empty unlimited") << "FspeMaxWage"
                                     << "" << 0;
    // An emptied edit reads as 0 and not as its default of 200.
    QTest::addRow("empty ranged") << "FspeAbilityMax"
                                  << "" << 0;
    QTest::addRow("below the lowest, read as the lowest") << "FspeMaxTeamwork"
                                                          << "-9" << 0;
    QTest::addRow("beyond the range, read as the highest") << "FspeAbilityMax"
                                                           << "2000" << 200;
  }
  void typedValues() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, read);
    auto *edit = Find<QSpinBox>(name);
    // Starts from a number other than 0, so that an old value left behind would be noticed. In an
    // attribute's edit, 37 is held to 20.
    edit->setValue(37);
    edit->selectAll();
    // The whole text is selected, so one Backspace empties the edit.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    TSearchCriteria criteria = Dialog->Criteria();
    for (const TSpinCase &spin : SpinCases())
      if (spin.Name == name)
        QCOMPARE(spin.Field(criteria), read);
  }

  // Every keystroke of a number is kept, and a number out of range is held
  // to it once the editing finishes: when the focus leaves the edit, or on
  // Enter, which starts the search with the number shown.
  void typingPastTheRangeIsHeldToIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("finish"); // the key that ends the editing
    QTest::addRow("ability past 200, Tab") << "FspeAbilityMax"
                                           << "300" << 200 << int(Qt::Key_Tab);
    QTest::addRow("ability past 200, Enter") << "FspeAbilityMax"
                                             << "300" << 200 << int(Qt::Key_Return);
    QTest::addRow("reputation past 10000") << "FspeHomeReputationMin"
                                           << "99999" << 10000 << int(Qt::Key_Tab);
    QTest::addRow("attribute past 20") << "FspeMaxWorkRate"
                                       << "25" << 20 << int(Qt::Key_Return);
    QTest::addRow("ability below 0") << "FspeAbilityMin"
                                     << "-5" << 0 << int(Qt::Key_Tab);
    // The number does not fit into 32 bits. It must end at the limit, 2147483647, and must neither
    // wrap round nor be dropped.
    QTest::addRow("no limits, past 32 bits") << "FspeMaxValue"
                                             << "99999999999" << INT_MAX << int(Qt::Key_Tab);
    QTest::addRow("no limits, below 32 bits") << "FspeMinWage"
                                              << "-99999999999" << INT_MIN << int(Qt::Key_Return);
  }
  void typingPastTheRangeIsHeldToIt() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, held);
    QFETCH(int, finish);
    auto *edit = Find<QSpinBox>(name);
    // The edit needs the keyboard focus for this test, and a widget on a hidden page cannot have
    // it.
    for (int i = 0; i < Pages()->count(); ++i)
      if (Pages()->widget(i)->isAncestorOf(edit))
        Pages()->setCurrentIndex(i);
    Dialog->open();
    // Focus is given within the active window only, so the test waits for the dialog to become
    // active before it calls setFocus().
    QApplication::setActiveWindow(Dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(Dialog.get()));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    // While typing goes on, "300" stays as it is in an edit that ends at 200. An edit that refused
    // the last digit would show "30" instead.
    QCOMPARE(edit->text(), typed);
    QTest::keyClick(edit, Qt::Key(finish));
    // Tab moves on to the next control and Enter closes the dialog, so either way the edit has
    // lost the focus.
    QVERIFY(!edit->hasFocus());
    QVERIFY(edit->hasAcceptableInput()); // the text shows the number held
    QCOMPARE(edit->value(), held);
    // The criteria are compared as well, because the search uses these and not the number shown.
    TSearchCriteria criteria = Dialog->Criteria();
    for (const TSpinCase &spin : SpinCases())
      if (spin.Name == name)
        QCOMPARE(spin.Field(criteria), held);
  }

  // Each spin edit and check box sets its own field and no other.
  void eachControlSetsItsOwnField() {
    for (const TSpinCase &spin : SpinCases()) {
      // Clears what the previous round has set, so that one control at a time differs from the
      // default.
      ClickReset();
      // 7 fits even the smallest range, 0 to 20, and is nobody's default. The unlimited edits get
      // -7, which also shows that the sign is kept.
      const int value = spin.Lowest == 0 ? 7 : -7;
      Find<QSpinBox>(spin.Name)->setValue(value);
      TSearchCriteria expected;
      spin.Field(expected) = value;
      // Comparing the whole struct also catches a control that writes to a second field or to a
      // neighbour's.
      QVERIFY2(Dialog->Criteria() == expected, qPrintable(spin.Name));
    }
    // The "Active" boxes are ticked without the clause they belong to, and their flag must be set
    // all the same.
    for (const TCheckCase &check : CheckCases()) {
      ClickReset();
      Find<QCheckBox>(check.Name)->setChecked(true);
      TSearchCriteria expected;
      // The member pointer binds more tightly than the assignment, so this sets the flag that the
      // table entry points to.
      expected.*check.Field = true;
      QVERIFY2(Dialog->Criteria() == expected, qPrintable(check.Name));
    }
    for (const TComboCase &combo : ComboCases()) {
      ClickReset();
      // The last item, for example 3 in the contract list. It differs from the default of -1 and
      // shows that the list is not cut short.
      Find<QComboBox>(combo.Name)->setCurrentIndex(int(combo.Items.size()) - 1);
      TSearchCriteria expected;
      expected.*combo.Field = int(combo.Items.size()) - 1;
      QVERIFY2(Dialog->Criteria() == expected, qPrintable(combo.Name));
    }
  }

  void nameIsTakenAsSingleByteText() {
    Find<QLineEdit>("FedName")->setText(QString::fromUtf8(" M\u00FCller "));
    // The letter becomes the single byte FC, and the spaces at both ends are kept. A hex escape in
    // C++ takes in all the hex digits that follow, so it can stand in one literal only before a
    // letter such as 'l', not before 'a' to 'f'.
    QCOMPARE(Dialog->Criteria().Name, std::string(" M\xFCller "));
  }

  // A typed text selects the item it names exactly; any other text selects
  // nothing, even while an item was selected before.
  void typedComboText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::addRow("an item's text") << "Expiring" << 2;
    QTest::addRow("the selected item's text") << "Expired" << 1;
    QTest::addRow("part of a text") << "Expir" << -1;
    QTest::addRow("another case") << "expired" << -1;
    QTest::addRow("nothing") << "" << -1;
  }
  void typedComboText() {
    QFETCH(QString, typed);
    QFETCH(int, index);
    auto *combo = Find<QComboBox>("FcmbContract");
    // An item is selected first, so that a text naming no item has an old selection to remove.
    combo->setCurrentIndex(1);
    combo->setEditText(typed);
    // The dialog is asked for its criteria rather than the combo box for its index, as the two can
    // differ while text is being typed.
    QCOMPARE(Dialog->Criteria().Contract, index);
  }

  void choiceListsAreSortedAndKeepTheirRecords() {
    // Added out of order and with one name in lower case. A plain byte comparison would put
    // "brazil" after "Wales".
    const TWorld world({"Wales", "brazil", "England", "Argentina"},
                       {"Serie A", "Premier Division", "Bundesliga"});
    Dialog->RebuildChoiceLists(world.Database);
    const QStringList nations{"Argentina", "brazil", "England", "Wales"};
    // The records in the order of the sorted names. Argentina was added last and is therefore
    // Nations[3], while Wales was added first and is Nations[0].
    const std::vector<const TNationRecord *> nationRecords{world.Nations[3], world.Nations[1],
                                                           world.Nations[2], world.Nations[0]};
    for (const char *name : {"FcmbNation", "FcmbBased"}) {
      auto *combo = Find<QComboBox>(name);
      QCOMPARE(ItemTexts(*combo), nations);
      // Each item must carry the record of its own name: sorting the texts without their records
      // would leave the right names on the wrong nations.
      for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemData(i).value<const TNationRecord *>(), nationRecords[std::size_t(i)]);
      QCOMPARE(combo->currentIndex(), -1);
      QCOMPARE(combo->currentText(), QString());
    }
    auto *divisions = Find<QComboBox>("FcmbDivision");
    QCOMPARE(ItemTexts(*divisions), QStringList({"Bundesliga", "Premier Division", "Serie A"}));
    // Bundesliga comes first in the list but was the third division added, hence index 2.
    QCOMPARE(divisions->itemData(0).value<const TDivisionRecord *>(), world.Divisions[2]);

    Find<QComboBox>("FcmbNation")->setCurrentIndex(2);
    // One choice is made by index and the other by typing. Both must lead to the record: England
    // for the nation, and Wales for where the player is based.
    Find<QComboBox>("FcmbBased")->setEditText("Wales");
    divisions->setCurrentIndex(1);
    TSearchCriteria criteria = Dialog->Criteria();
    QCOMPARE(criteria.Nation, world.Nations[2]);
    QCOMPARE(criteria.Based, world.Nations[0]);
    QCOMPARE(criteria.Division, world.Divisions[1]);
  }

  void choiceTextsAreDecodedFromTheCodePage() {
    const TWorld world({"C\xF4te d'Ivoire"}, {"S\xFCper Lig"});
    Dialog->RebuildChoiceLists(world.Database);
    // The bytes F4 and FC of the code page must appear as "ô" and "ü", in nations and divisions
    // alike.
    QCOMPARE(Find<QComboBox>("FcmbBased")->itemText(0), QString::fromUtf8("C\u00F4te d'Ivoire"));
    QCOMPARE(Find<QComboBox>("FcmbDivision")->itemText(0), QString::fromUtf8("S\u00FCper Lig"));
  }

  // A second saved game replaces the choices of the first; everything else
  // the user set stays.
  void secondLoadReplacesOnlyTheChoices() {
    const TWorld first({"Wales", "England"}, {"Premier Division"});
    Dialog->RebuildChoiceLists(first.Database);
    // The sorted list is England, Wales, so index 1 is Wales.
    Find<QComboBox>("FcmbNation")->setCurrentIndex(1);
    // Free text that matches no item has to disappear with the old choices too, although the index
    // is -1 before and after.
    Find<QComboBox>("FcmbBased")->setEditText("typed, no item");
    Find<QComboBox>("FcmbDivision")->setCurrentIndex(0);
    Find<QLineEdit>("FedName")->setText("Adam");
    Find<QSpinBox>("FspeMinAge")->setValue(18);
    Find<QCheckBox>("FcbGoalkeeper")->setChecked(true);
    Find<QComboBox>("FcmbSquadStatus")->setCurrentIndex(4);
    Find<QSpinBox>("FspeMaxStamina")->setValue(15);

    const TWorld second({"Norway", "Chile", "Japan"}, {"Eliteserien", "J1 League"});
    // The old items refer to records of the first world. Keeping a selection would leave the
    // criteria pointing into a saved game that has been replaced.
    Dialog->RebuildChoiceLists(second.Database);

    for (const char *name : {"FcmbNation", "FcmbBased", "FcmbDivision"}) {
      auto *combo = Find<QComboBox>(name);
      QCOMPARE(combo->currentIndex(), -1);
      QCOMPARE(combo->currentText(), QString());
    }
    QCOMPARE(ItemTexts(*Find<QComboBox>("FcmbNation")), QStringList({"Chile", "Japan", "Norway"}));
    QCOMPARE(ItemTexts(*Find<QComboBox>("FcmbDivision")),
             QStringList({"Eliteserien", "J1 League"}));

    // Nation, Based and Division are left at their defaults, while the six other settings are
    // expected back unchanged.
    TSearchCriteria expected;
    expected.Name = "Adam";
    expected.MinAge = 18;
    expected.Goalkeeper = true;
    expected.SquadStatus = 4;
    expected.Attribute(TAttribute::Stamina).Max = 15;
    QVERIFY(Dialog->Criteria() == expected);
  }

  // Tab moves through a group box from top to bottom (positions: left column
  // first), and through the attribute pages down the left column, minimum
  // before maximum, then down the right column.
  void tabOrderFollowsTheLayout() {
    // Holds the 55 controls that come before the attribute pages, the tab widget itself included.
    // A control added to the first two pages belongs here, and the 55 used below changes with it.
    QStringList expected{"FpcSearchOptions",
                         "FedName",
                         "FspeMinAge",
                         "FspeMaxAge",
                         "FcmbNation",
                         "FcbEUNational",
                         "FcmbBased",
                         "FcmbDivision",
                         "FcbGoalkeeper",
                         "FcbDefender",
                         "FcbMidfielder",
                         "FcbAttacker",
                         "FcbSweeper",
                         "FcbDefensiveMidfielder",
                         "FcbAttackingMidfielder",
                         "FcbLeftSide",
                         "FcbCentral",
                         "FcbRightSide",
                         "FcbWingBack",
                         "FcbFreeRole",
                         "FspeAbilityMin",
                         "FspeAbilityMax",
                         "FspePotentialAbilityMin",
                         "FspePotentialAbilityMax",
                         "FspeScoutRatingMin",
                         "FspeScoutRatingMax",
                         "FcbMinAbilityGain",
                         "FspeMinAbilityGain",
                         "FspeHomeReputationMin",
                         "FspeHomeReputationMax",
                         "FspeCurrentReputationMin",
                         "FspeCurrentReputationMax",
                         "FspeWorldReputationMin",
                         "FspeWorldReputationMax",
                         "FspeClubReputationMin",
                         "FspeClubReputationMax",
                         "FcmbContract",
                         "FcbBosman",
                         "FcbTransferArranged",
                         "FcbNonPromotion",
                         "FcbNonPromotionActive",
                         "FcbRelegation",
                         "FcbRelegationActive",
                         "FcbNonPlaying",
                         "FcbNonPlayingActive",
                         "FcbMinimumFee",
                         "FspeMinReleaseFee",
                         "FspeMaxReleaseFee",
                         "FcmbTransferStatus",
                         "FcmbSquadStatus",
                         "FcmbContractType",
                         "FspeMinValue",
                         "FspeMaxValue",
                         "FspeMinWage",
                         "FspeMaxWage"};
    // Sorted by the captions on the screen, not by the field names: Vision is shown as
    // "Creativity" and so stands between Corners and Crossing.
    const QStringList firstColumn{"Acceleration", "Adaptability", "Aggression", "Agility",
                                  "Ambition",     "Anticipation", "Balance",    "Bravery",
                                  "Consistency",  "Corners",      "Vision",     "Crossing"};
    for (const TAttributeCriterion &attribute : AttributeCriteria)
      expected << "FspeMin" + Text(attribute.FieldName) << "FspeMax" + Text(attribute.FieldName);
    // Checks the table against the written list, because the expected names come from the same
    // table. Each attribute takes two places, so the minimum of the first is at 55, of the second
    // at 57 and of the third at 59.
    for (int i = 0; i < firstColumn.size(); ++i)
      QCOMPARE(expected[55 + 2 * i], "FspeMin" + firstColumn[i]);
    expected << "FbtnOK"
             << "FbtnCancel"
             << "FbtnReset";
    // Then, from the top again, the row of saved searches above the pages.
    expected << "FcmbPreset"
             << "FbtnPresetSaveAs"
             << "FbtnPresetDelete"
             << "FbtnPresetImport"
             << "FbtnPresetExport";

    QStringList chain;
    // The focus chain is a ring, so the walk may begin anywhere and ends when it is back at the
    // start. Beginning at the pages puts the controls above them last.
    QWidget *start = Pages();
    QWidget *widget = start;
    // The check comes at the end of the loop, because at the beginning the current widget is the
    // start itself.
    do {
      // Spin boxes and editable combo boxes contain a line edit that has its own place in the
      // chain. It is left out, as are widgets without the dialog's naming and those that Tab does
      // not reach.
      const bool inner = qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
                         qobject_cast<QComboBox *>(widget->parentWidget());
      if (!inner && widget->objectName().startsWith('F') && (widget->focusPolicy() & Qt::TabFocus))
        chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(chain, expected);
  }
};

namespace {

// Saves one picture of each page, with choice lists filled, to the folder.
int SaveScreenshots(const QString &folder) {
  // Long names and one with an ampersand, to show in the pictures whether they fit and are drawn
  // as written.
  const TWorld world({"Bosnia-Herzegovina", "Trinidad & Tobago", "England"},
                     {"Bosnia-Herzegovina Premier Division", "England First Division"});
  TPlayerSearchDialog dialog;
  dialog.RebuildChoiceLists(world.Database);
  dialog.findChild<QComboBox *>("FcmbNation")->setCurrentIndex(0);
  dialog.findChild<QComboBox *>("FcmbDivision")->setCurrentIndex(0);
  dialog.findChild<QComboBox *>("FcmbSquadStatus")->setCurrentIndex(3);
  dialog.findChild<QComboBox *>("FcmbContractType")->setCurrentIndex(4);
  // Eleven characters, close to the longest number the edit can show.
  dialog.findChild<QSpinBox *>("FspeMaxValue")->setValue(-2147483647);
  dialog.show();
  // A picture taken before the window is on the screen could miss parts of it. The function
  // returns 1 for failure and 0 for success.
  if (!QTest::qWaitForWindowExposed(&dialog))
    return 1;
  auto *pages = dialog.findChild<QTabWidget *>("FpcSearchOptions");
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    // Lets the page change take effect, including layout and painting, before the picture is
    // taken.
    QApplication::processEvents();
    // The page's object name goes into the file name, for example player_search_FtsGeneral.png, so
    // the pictures do not overwrite each other.
    const QString file =
        QDir(folder).filePath(QString("player_search_%1.png").arg(pages->widget(i)->objectName()));
    if (!dialog.grab().save(file))
      return 1;
    qInfo("%s (%dx%d)", qPrintable(file), dialog.width(), dialog.height());
  }
  return 0;
}

} // namespace

// Passes the test class and the screenshot function on together, and the command line decides
// which of them is used.
int RunTestPlayerSearchDialog(int argc, char **argv) {
  return talvoran::testing::RunTestOrScreenshots<TestPlayerSearchDialog>(argc, argv,
                                                                         SaveScreenshots);
}
TALVORAN_GUI_TEST_RUN(RunTestPlayerSearchDialog)

#include "test_player_search_dialog.moc"
