/*
 * Lists the preset files of one folder in a combo and carries search criteria between those files
 * and the dialog's controls. A choice goes from file to parsed preset to criteria and then to
 * Show; saving goes the other way, from Current to JSON to file. Chosen is a snapshot of the
 * criteria taken when an entry was shown or saved, and ControlsChanged compares the controls with
 * it to decide whether the entry still stands. After a save or an import, ReloadPresets has to run
 * before the new entry is looked up by its path.
 */
#include "search/search_preset_row.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include <exception>
#include <filesystem>

#include "common/folder_paths.h"
#include "data/database.h"
#include "export/safe_file.h"
#include "platform/utf8_path.h"
#include "search/criteria_preset.h"
#include "userfiles/user_file.h"

namespace talvoran {

namespace {

const QString PresetFilter = "Search Presets (*.json)";

TUserFileFolder DefaultPresetFolder() {
  return TUserFileFolder(
      FileSystemPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
      TUserFileKind::SearchPresets);
}

} // namespace

TSearchPresetRow::TSearchPresetRow(std::function<TSearchCriteria()> current,
                                   std::function<void(const TSearchCriteria &)> show,
                                   QWidget *parent)
    : QWidget(parent), Current(std::move(current)), Show(std::move(show)),
      Files(DefaultPresetFolder()) {
  // Set here and not in the initialiser list: PresetFolder is declared before Files, so Files is
  // not yet built when PresetFolder is initialised.
  PresetFolder = QtPath(Files.Folder());
  setObjectName("FpnlPresets");
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto *label = new QLabel("Pre&set:", this);
  label->setObjectName("FlblPreset");
  PresetCombo = new QComboBox(this);
  PresetCombo->setObjectName("FcmbPreset");
  PresetCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  PresetCombo->setMinimumContentsLength(16);
  PresetCombo->setPlaceholderText("(none)");
  label->setBuddy(PresetCombo);
  layout->addWidget(label);
  layout->addWidget(PresetCombo, 1);

  const auto button = [this, layout](const char *name, const QString &caption, auto handler) {
    auto *pushButton = new QPushButton(caption, this);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    connect(pushButton, &QPushButton::clicked, this, handler);
    layout->addWidget(pushButton);
    return pushButton;
  };
  button("FbtnPresetSaveAs", "Save &As...", &TSearchPresetRow::SaveAs);
  DeleteButton = button("FbtnPresetDelete", "De&lete", &TSearchPresetRow::DeleteChosen);
  button("FbtnPresetImport", "&Import...", &TSearchPresetRow::Import);
  button("FbtnPresetExport", "E&xport...", &TSearchPresetRow::Export);

  // activated comes only from the user, while currentIndexChanged also follows setCurrentIndex.
  // The code can therefore move the combo without reading a file again, and the Delete button
  // still follows.
  connect(PresetCombo, &QComboBox::activated, this, &TSearchPresetRow::ChoosePreset);
  connect(PresetCombo, &QComboBox::currentIndexChanged, this,
          [this](int index) { DeleteButton->setEnabled(index >= 0); });
  ReloadPresets();
}

void TSearchPresetRow::SetFolder(const QString &folder) {
  PresetFolder = folder;
  Files = TUserFileFolder(FileSystemPath(folder));
  ReloadPresets();
}

void TSearchPresetRow::ReloadPresets() {
  const QString chosen = PresetCombo->currentText();
  PresetCombo->clear();
  // The caption drops only the last suffix, so "left.wing.json" shows as "left.wing". The item
  // data is the absolute path, the same form in which SaveAs and Import look an entry up.
  for (const TUserFileFolder::TFile &file : Files.Files())
    PresetCombo->addItem(QFileInfo(QString::fromStdString(file.Name)).completeBaseName(),
                         QFileInfo(QtPath(file.Path)).absoluteFilePath());
  PresetCombo->setCurrentIndex(chosen.isEmpty() ? -1 : PresetCombo->findText(chosen));
  // Needed besides the signal, which stays silent when the index does not change: if the first
  // fill leaves it at -1, the button would stay enabled.
  DeleteButton->setEnabled(PresetCombo->currentIndex() >= 0);
}

QString TSearchPresetRow::PathOf(int index) const {
  return PresetCombo->itemData(index).toString();
}

bool TSearchPresetRow::ChoosePreset(int index) {
  if (index < 0 || index >= PresetCombo->count())
    return false;
  const TUserFileResult<TCriteriaPreset> preset = ReadPreset(FileSystemPath(PathOf(index)));
  const TXelDatabase none;
  // Every value not in the preset goes back to its default.
  const TUserFileResult<TSearchCriteria> criteria =
      preset.Ok() ? ApplyPreset(preset.Value(), Database ? *Database : none, {})
                  : TUserFileResult<TSearchCriteria>::Failure(preset.Error());
  if (!criteria.Ok()) {
    // A user's choice has already moved the combo to this entry, but the controls do not show it.
    PresetCombo->setCurrentIndex(-1);
    ShowError("Preset Error", QString::fromStdString(criteria.Error().Text()));
    return false;
  }
  Show(criteria.Value());
  // Show changes controls, which may lead to ControlsChanged dropping the entry against the old
  // snapshot, so snapshot and index are set after it. Reading back through Current makes the
  // snapshot equal to what the controls really give.
  Chosen = Current();
  PresetCombo->setCurrentIndex(index);
  return true;
}

void TSearchPresetRow::ControlsChanged() {
  if (PresetCombo->currentIndex() < 0)
    return;
  // A dropped entry does not come back when the control is put back to its old value, because the
  // snapshot goes with it.
  if (!Chosen || !(Current() == *Chosen)) {
    PresetCombo->setCurrentIndex(-1);
    Chosen.reset();
  }
}

bool TSearchPresetRow::WriteCriteria(const QString &path) {
  try {
    const std::string json =
        PresetJson(Current(), QFileInfo(path).completeBaseName().toStdString());
    ReplaceFile(FileSystemPath(path), [&json](TOutput &out) { out.Write(json); });
    return true;
  } catch (const std::exception &error) {
    ShowError("Save Error", QString::fromStdString(error.what()));
    return false;
  }
}

void TSearchPresetRow::SaveAs() {
  QDir().mkpath(PresetFolder);
  const QString path = DialogService.GetSaveFileName(this, "Save the Search as a Preset",
                                                     PresetFolder, PresetFilter);
  if (path.isEmpty() || !WriteCriteria(path))
    return;
  ReloadPresets();
  // A file saved outside the preset folder is not listed: findData gives -1 and the combo shows
  // none.
  PresetCombo->setCurrentIndex(PresetCombo->findData(QFileInfo(path).absoluteFilePath()));
  Chosen = Current();
}

void TSearchPresetRow::DeleteChosen() {
  const int index = PresetCombo->currentIndex();
  if (index < 0 || !DialogService.Ask(this, "Delete Preset",
                                      "Delete the preset \"" + PresetCombo->currentText() + "\"?"))
    return;
  const std::filesystem::path path = FileSystemPath(PathOf(index));
  if (Files.Remove({PathToUtf8(path.filename()), path}))
    ShowError("Delete Error", "Cannot delete " + PathOf(index));
  // With the choice cleared, ReloadPresets finds an empty caption and picks nothing. Otherwise a
  // file that could not be deleted would be chosen again.
  PresetCombo->setCurrentIndex(-1);
  ReloadPresets();
}

void TSearchPresetRow::Import() {
  const QString source =
      DialogService.GetOpenFileName(this, "Import a Preset", QDir::homePath(), PresetFilter);
  if (source.isEmpty())
    return;
  // Only a preset that reads without fault comes in; it is written anew,
  // so the copy is as complete as a saved one.
  const std::filesystem::path path = FileSystemPath(source);
  const TUserFileResult<std::string> bytes =
      ReadUserFile(path, MaxPresetFileBytes, "a search preset");
  const TUserFileResult<TCriteriaPreset> preset =
      bytes.Ok() ? ParsePreset(bytes.Value(), PathToUtf8(path))
                 : TUserFileResult<TCriteriaPreset>::Failure(bytes.Error());
  if (!preset.Ok()) {
    ShowError("Preset Error", QString::fromStdString(preset.Error().Text()));
    return;
  }
  try {
    // The bytes as read are written, not the parsed preset, which served only as a check.
    const std::filesystem::path target = Files.Write(PathToUtf8(path.filename()), bytes.Value());
    ReloadPresets();
    // Choosing can still fail where parsing did not, as ApplyPreset also takes the database into
    // account. The imported file then stays in the folder and is listed, but not chosen.
    ChoosePreset(PresetCombo->findData(QFileInfo(QtPath(target)).absoluteFilePath()));
  } catch (const std::exception &error) {
    ShowError("Preset Error", QString::fromStdString(error.what()));
  }
}

void TSearchPresetRow::Export() {
  const QString path =
      DialogService.GetSaveFileName(this, "Export the Search", QDir::homePath(), PresetFilter);
  if (!path.isEmpty())
    WriteCriteria(path);
}

void TSearchPresetRow::ShowError(const QString &caption, const QString &text) {
  DialogService.ShowMessage(this, QMessageBox::Critical, caption, text);
}

} // namespace talvoran
