#pragma once

#include "game/startup/Experimental/IExperimentalFeature.h"

namespace Game::Startup {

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
