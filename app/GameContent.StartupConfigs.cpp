/*
 * Reads the settings the program needs to start and stop, then checks or adjusts two of them once
 * loaded. The stop grace period is validated, and an out-of-range value ends the load with an
 * exception. The error-report address can be replaced from the environment, which changes the
 * loaded object in memory and leaves its JSON file as it was.
 */
#include "app/GameContent.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/ContentAsset.h"
#include "app/ProgramStopConfig.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/Config/CursorConfig.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadConfig.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Startup/GameScenesConfig.h"

namespace App {

void GameContent::LoadStartupConfigs(const std::filesystem::path& directory) {
    const auto config = directory / "config";
    GameSettingsInitialConfig =
        LoadContentAsset<Game::Startup::GameSettingsInitialConfig>(config / "GameSettingsInitialConfig.json");
    GameConfig = LoadContentAsset<Game::Startup::GameConfig>(config / "GameConfig.json");
    CursorConfig = LoadContentAsset<Game::Startup::CursorConfig>(config / "CursorConfig.json");
    StudentsConfig = LoadContentAsset<Game::Startup::StudentsConfig>(config / "StudentsConfig.json");
    AppUpdateConfig = LoadContentAsset<Game::Startup::AppUpdateConfig>(config / "AppUpdateConfig.json");
    GameScenesConfig = LoadContentAsset<Game::Startup::GameScenesConfig>(config / "GameScenesConfig.json");
    GameLoadConfig = LoadContentAsset<Game::Startup::GameLoadConfig>(config / "GameLoadConfig.json");
    // Has to be loaded before the environment override at the end of this method, which writes
    // into this object; loading it later would discard the override.
    SentryOptions = LoadContentAsset<Game::Logs::SentryOptions>(config / "SentryOptions.json");
    DesktopIntegrationConfig =
        LoadContentAsset<Game::Startup::DesktopIntegrationConfig>(config / "DesktopIntegrationConfig.json");
    // The App:: qualifier is needed because inside this class the plain name finds the member, not
    // the type.
    ProgramStopConfig = LoadContentAsset<App::ProgramStopConfig>(config / "ProgramStopConfig.json");
    // The negated comparison also catches NaN, for which >= is false, and isfinite catches
    // infinity: -1 throws, while 0 and 2.5 pass. GracefulStop adds this number to the current
    // time, and a NaN or infinite deadline would never be reached.
    if (!(ProgramStopConfig->StopGraceSeconds >= 0) || !std::isfinite(ProgramStopConfig->StopGraceSeconds))
        throw std::runtime_error((config / "ProgramStopConfig.json").string() +
                                 ": StopGraceSeconds must be a number of seconds, 0 or more");
    // The address carries the service's key: a deployment sets it outside the shipped content.
    if (const char* dsn = std::getenv("KORVO_SENTRY_DSN"); dsn && *dsn) SentryOptions->Dsn = dsn;
}

}  // namespace App
