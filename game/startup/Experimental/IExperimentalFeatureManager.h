#pragma once

#include <string>

namespace Game::Startup {

// A part of the game that exists only for testers: shown while testing mode is on.
class IExperimentalFeature {
public:
    virtual ~IExperimentalFeature() = default;

    // Names the feature in error lines.
    virtual std::string FeatureName() const = 0;
    virtual void EnableFeature(bool featureEnabled) = 0;
};

// Switches every registered feature with the testing-mode setting. A feature is borrowed
// from registration to unregistration: whoever registers it unregisters it before it goes.
class IExperimentalFeatureManager {
public:
    virtual ~IExperimentalFeatureManager() = default;

    // Adds the feature (once however often it registers), then gives it the current
    // state at once, also on a repeated registration.
    virtual void RegisterFeature(IExperimentalFeature& feature) = 0;
    // The feature keeps the last state it was given.
    virtual void UnregisterFeature(IExperimentalFeature& feature) = 0;
};

}  // namespace Game::Startup
