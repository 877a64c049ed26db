#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/ILumenspireStackDataProcessor.h"

namespace Game::Tower {

// Marks on a freshly downloaded stack whether a block was completed today: a completion
// time (a UTC instant) whose date on the device's local calendar is today's local date.
// In testing mode with SimulateDailyBlockCompletedStatus it first completes the
// recommended standard now, when that has no completion time yet.
class LumenspireStackDataPostProcessor final : public ILumenspireStackDataProcessor {
public:
    explicit LumenspireStackDataPostProcessor(Platform::Di::IObjectResolver& resolver);
    LumenspireStackDataPostProcessor(std::shared_ptr<Game::Startup::IGameSettings> settings,
                                     std::shared_ptr<Game::Startup::GameConfig> config);

    void PostProcessStack(Game::PlatformData::LumenspireStack& stack) override;

private:
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Game::Startup::GameConfig> _config;
};

}  // namespace Game::Tower
