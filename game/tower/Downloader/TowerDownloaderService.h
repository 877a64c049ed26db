#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/ILumenspireStackDataProcessor.h"
#include "game/tower/api/ITowerDownloaderService.h"
#include "game/ui/api/INotificationService.h"

namespace Game::Tower {

// The tower's downloads over the platform-data façade, in the configured subject: the
// stack with the checksum of the stack already shown, post-processing only a changed one,
// and the next recommended steps alone. It keeps no state between calls. In testing mode
// an unchanged stack is told in a notice (where the scene has a notification service).
class TowerDownloaderService final : public ITowerDownloaderService {
public:
    explicit TowerDownloaderService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) override;
    Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) override;
    Platform::Async::Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>>
    GetNextRecommendedStepsAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student,
                                 Platform::Async::CancellationToken cancellationToken,
                                 std::function<void(float)> progress) override;

private:
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Game::Startup::GameConfig> _config;
    std::shared_ptr<ILumenspireStackDataProcessor> _processor;
};

}  // namespace Game::Tower
