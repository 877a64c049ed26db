#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "game/startup/Experimental/IExperimentalFeatureManager.h"

namespace Game::Startup {

// Scene objects shown only in testing mode: registered with the manager when injected
// (which shows or hides them at once), unregistered when destroyed.
class ExperimentalFeaturesSceneObjects final : public Platform::Engine::Component,
                                               public IExperimentalFeature,
                                               public Platform::Di::IInjectable {
public:
    static constexpr const char* Name = "ExperimentalFeaturesSceneObjects";

    // Set in the scene; null entries are skipped.
    std::vector<Platform::Engine::GameObject*> disableIfFeatureIsDisabled;

    // Also unregisters a component that goes without its destroy callback (it never woke).
    ~ExperimentalFeaturesSceneObjects() override;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

    std::string FeatureName() const override { return Name; }
    // Each listed object active exactly when the feature is on, switched only when its
    // own flag differs.
    void EnableFeature(bool featureEnabled) override;

protected:
    void OnDestroy() override;

private:
    void Unregister();

    std::shared_ptr<IExperimentalFeatureManager> _manager;
};

}  // namespace Game::Startup
