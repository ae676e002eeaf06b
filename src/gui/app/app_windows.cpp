/*
 * Builds the session and the settings before the main window, which takes references to both.
 */
#include "app/app_windows.h"

#include <QLocale>

#include "app/game_session.h"
#include "common/ansi_codec.h"
#include "settings/user_settings.h"

namespace talvoran {

TAppWindows::TAppWindows(TSettingsStores settings)
    : Game(std::make_unique<TGameSession>(NumberFormatFromLocale(QLocale::system()))),
      User(std::make_unique<TUserSettings>()),
      MainWindow(std::make_unique<TMainWindow>(*Game, *User, std::move(settings))) {}

// Defined here, where TGameSession and TUserSettings are complete types, as unique_ptr needs.
TAppWindows::~TAppWindows() = default;

} // namespace talvoran
