#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/startup/Experimental/IExperimentalFeatureManager.h"
#include "game/startup/api/Settings/GameSetting.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::Startup {

// The root scope's one manager of experimental features: every registered feature
// follows IGameSettings::TestingMode, at registration and at each change of it.
//   inputs: registrations, unregistrations and TestingMode announcements;
//   state:  the registered features, each with the number it was registered under;
//   output: EnableFeature(TestingMode) for each feature, a failing one logged and
//           skipped.
// A feature may register, unregister or destroy features, or change testing mode, from
// inside its EnableFeature: a refresh walks the features listed when it began and
// skips those unregistered since, so it never calls a feature that has gone; one
// registered meanwhile got its state at registration. Each call reads the setting
// anew, so after nested changes every feature ends with the latest value. Main thread
// only.
class ExperimentalFeaturesManager final : public IExperimentalFeatureManager {
public:
    explicit ExperimentalFeaturesManager(Platform::Di::IObjectResolver& resolver);
    ExperimentalFeaturesManager(const ExperimentalFeaturesManager&) = delete;
    ExperimentalFeaturesManager& operator=(const ExperimentalFeaturesManager&) = delete;

    void RegisterFeature(IExperimentalFeature& feature) override;
    void UnregisterFeature(IExperimentalFeature& feature) override;

private:
    struct Entry {
        std::uint64_t id;
        IExperimentalFeature* feature;
    };

    bool IsRegistered(std::uint64_t id) const;
    void Refresh();
    void UpdateFeatureState(IExperimentalFeature& feature);

    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    std::vector<Entry> _features;
    std::uint64_t _nextId = 1;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Startup
