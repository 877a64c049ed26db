/*
 * Works in two steps whose order matters: the simulated completion is written first, so the scan
 * of the standards can already count it.
 */
#include "game/tower/Downloader/LumenspireStackDataPostProcessor.h"

#include <algorithm>
#include <utility>

#include "base/utils/DateTime.h"

namespace Game::Tower {

using Base::Utils::DateTime;

LumenspireStackDataPostProcessor::LumenspireStackDataPostProcessor(Platform::Di::IObjectResolver& resolver)
    : LumenspireStackDataPostProcessor(resolver.Resolve<Game::Startup::IGameSettings>(),
                                       resolver.Resolve<Game::Startup::GameConfig>()) {}

LumenspireStackDataPostProcessor::LumenspireStackDataPostProcessor(
    std::shared_ptr<Game::Startup::IGameSettings> settings, std::shared_ptr<Game::Startup::GameConfig> config)
    : _settings(std::move(settings)), _config(std::move(config)) {}

void LumenspireStackDataPostProcessor::PostProcessStack(Game::PlatformData::LumenspireStack& stack) {
    Game::PlatformData::LumenspireStackStandard* recommended = stack.Recommendation.Standard;
    if (_settings->TestingMode() && _config->SimulateDailyBlockCompletedStatus && recommended &&
        !recommended->GetCompletedAt()) {
        recommended->UpdateMasteryOutput(100.0f, Base::Results::UtcNow());
    }
    // Taken once before the scan, so all standards are measured against the same day even if
    // midnight passes meanwhile.
    const DateTime today = DateTime::Today();
    // Assigned in either case, so an earlier true doesn't survive; a stack without standards gives
    // false.
    stack.CompletedDailyBlock =
        std::any_of(stack.Standards.begin(), stack.Standards.end(),
                    [&today](const Game::PlatformData::LumenspireStackStandard* standard) {
                        const auto completedAt = standard->GetCompletedAt();
                        // A completion on Monday at 23:30 UTC is Tuesday 01:30 on a device at
                        // UTC+2, so it counts for Tuesday.
                        return completedAt && DateTime::FromUtcTimePoint(*completedAt).ToLocalTime().Date() == today;
                    });
}

}  // namespace Game::Tower
