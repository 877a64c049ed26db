#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::World {

// Hides and shows groups of scene objects when one of the settings' bit sets changes,
// so that the administrator panel can switch parts of the world off. Each descriptor
// names the bits its objects answer to. Nothing is applied at creation.
template <class TEnumFlag>
class SettingsFlagChangeEventListener : public Game::Startup::SubscriberComponentWithSettings {
public:
    struct Descriptor {
        TEnumFlag Flags{};
        // Set in the scene; null entries are skipped.
        std::vector<Platform::Engine::GameObject*> Items;
    };

    std::vector<Descriptor> descriptors;

protected:
    // Completes at once.
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken) override {
        if (ShouldProcessSettingChange(*args)) HandleFlagsChange();
        return Platform::Async::CompletedTask();
    }

    virtual bool ShouldProcessSettingChange(const Game::Startup::GameSettingChangedEventArgs& args) = 0;
    // Reads the current flags and updates every descriptor with them (UpdateDescriptors).
    virtual void HandleFlagsChange() = 0;
    virtual void UpdateDescriptor(const Descriptor& descriptor, TEnumFlag newFlags) = 0;

    // Every descriptor in order. A copy is walked: switching objects runs their
    // callbacks, which may change the list.
    void UpdateDescriptors(TEnumFlag newFlags) {
        const std::vector<Descriptor> current = descriptors;
        for (const Descriptor& descriptor : current) UpdateDescriptor(descriptor, newFlags);
    }
};

// Hides the kinds of entities the EntityFlags setting switches off: an item is active
// exactly when none of its descriptor's bits is set.
class EntitySettingsChangeEventListener final : public SettingsFlagChangeEventListener<Game::Startup::EntityFlags> {
protected:
    bool ShouldProcessSettingChange(const Game::Startup::GameSettingChangedEventArgs& args) override;
    void HandleFlagsChange() override;
    void UpdateDescriptor(const Descriptor& descriptor, Game::Startup::EntityFlags newFlags) override;
};

// Hides the parts of the world the EnvironmentFlags setting switches off: an item is
// active exactly when none of its descriptor's bits is set; but a terrain listed under
// the terrain bits stays active and only stops drawing its ground or its trees and
// foliage, so that what stands on it (and its collider) stays.
class EnvironmentSettingsChangeEventListener final
    : public SettingsFlagChangeEventListener<Game::Startup::EnvironmentFlags> {
protected:
    bool ShouldProcessSettingChange(const Game::Startup::GameSettingChangedEventArgs& args) override;
    void HandleFlagsChange() override;
    void UpdateDescriptor(const Descriptor& descriptor, Game::Startup::EnvironmentFlags newFlags) override;
};

// Applies the graphics settings to the engine as they are announced: the camera
// distance to the far planes of the listed cameras, the fog to the render settings, the
// vertical sync to the quality settings. Nothing is applied at creation: until a
// setting changes, the engine keeps the values the scene was built with.
class GraphicSettingsChangeEventListener final : public Game::Startup::SubscriberComponentWithSettings {
public:
    // Set in the scene; null entries are skipped.
    std::vector<Platform::Engine::VirtualCamera*> targetVirtualCameras;
    std::vector<Platform::Engine::Camera*> targetCameras;

protected:
    // Completes at once.
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    void ApplyCameraDistance(float distance);
};

}  // namespace Game::World
