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

}  // namespace Game::Startup
