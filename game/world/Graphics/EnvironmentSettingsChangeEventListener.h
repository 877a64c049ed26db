#pragma once

#include "game/startup/api/StartupEnums.h"
#include "game/world/Graphics/SettingsChangeEventListeners.h"

namespace Game::World {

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

}  // namespace Game::World
