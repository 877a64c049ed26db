#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"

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

}  // namespace Game::World
