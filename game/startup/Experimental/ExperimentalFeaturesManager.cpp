/*
 * Brings features in line with the testing mode setting. Registration and setting announcements
 * both end in UpdateFeatureState, which reads the setting, calls the feature and catches what it
 * throws. Registration looks features up by address, while a refresh checks them by number,
 * because a new feature may reuse the address of a destroyed one.
 */
#include "game/startup/Experimental/ExperimentalFeaturesManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/Settings/GameSetting.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"

namespace Game::Startup {

using Game::Startup::GameSetting;
using Game::Startup::GameSettingChangedEventArgs;

ExperimentalFeaturesManager::ExperimentalFeaturesManager(Platform::Di::IObjectResolver& resolver)
    : _gameSettings(resolver.Resolve<Game::Startup::IGameSettings>()) {
    auto changes = resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>();
    // The handler captures this. _subscriptions is the last member, so it is destroyed before the
    // feature list the handler uses.
    _subscriptions.Add(changes->Subscribe(
        [this](std::shared_ptr<const GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
            if (args->ChangedSetting() == GameSetting::TestingMode) Refresh();
            return Platform::Async::CompletedTask();
        }));
    Refresh();
}

void ExperimentalFeaturesManager::RegisterFeature(IExperimentalFeature& feature) {
    const bool listed = std::any_of(_features.begin(), _features.end(),
                                    [&feature](const Entry& entry) { return entry.feature == &feature; });
    // Listed before its first call, so a feature that unregisters itself inside EnableFeature is
    // found and removed. Registering again keeps the old number but still sends the state.
    if (!listed) _features.push_back({_nextId++, &feature});
    UpdateFeatureState(feature);
}

void ExperimentalFeaturesManager::UnregisterFeature(IExperimentalFeature& feature) {
    // Does not switch the feature off; it keeps the state it last received.
    std::erase_if(_features, [&feature](const Entry& entry) { return entry.feature == &feature; });
}

// Numbers are not reused: if feature 3 goes and another registers at the same address as 7, a walk
// still holding 3 skips it.
bool ExperimentalFeaturesManager::IsRegistered(std::uint64_t id) const {
    return std::any_of(_features.begin(), _features.end(), [id](const Entry& entry) { return entry.id == id; });
}

void ExperimentalFeaturesManager::Refresh() {
    // A copy, since a nested registration or removal would invalidate iterators into _features.
    const std::vector<Entry> snapshot = _features;
    for (const Entry& entry : snapshot) {
        // Unregistered by an earlier feature's call (and maybe destroyed): not touched.
        if (IsRegistered(entry.id)) UpdateFeatureState(*entry.feature);
    }
}

void ExperimentalFeaturesManager::UpdateFeatureState(IExperimentalFeature& feature) {
    try {
        feature.EnableFeature(_gameSettings->TestingMode());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        std::string name;
        try {
            name = feature.FeatureName();
        } catch (...) {
            name = "<unnamed>";  // the name is only for the line; its failure must not escape
        }
        Platform::Log::Debug::LogError(fmt::format("[UpdateFeatureState] Error updating feature {}'s state", name));
        Platform::Log::Debug::LogException(failure);
    }
}

}  // namespace Game::Startup
