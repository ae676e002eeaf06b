#include "settings/settings_store.h"

namespace talvoran {

TSettingsStores TSettingsStores::ForCurrentUser() {
  TSettingsStores stores;
  stores.Program = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                               SettingsOrganisation, SettingsApplication());
  stores.Installation =
      std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
                                  InstallationOrganisation, InstallationApplication);
  // Only these two keys count: values of the organisation as a whole or of
  // the other scope must not stand in for missing ones.
  stores.Program->setFallbacksEnabled(false);
  stores.Installation->setFallbacksEnabled(false);
  return stores;
}

} // namespace talvoran
