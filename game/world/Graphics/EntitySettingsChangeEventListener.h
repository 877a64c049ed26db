#pragma once

#include "game/startup/api/StartupEnums.h"
#include "game/world/Graphics/SettingsChangeEventListeners.h"

namespace Game::World {

// Hides the kinds of entities the EntityFlags setting switches off: an item is active
// exactly when none of its descriptor's bits is set.
class EntitySettingsChangeEventListener final : public SettingsFlagChangeEventListener<Game::Startup::EntityFlags> {
protected:
    bool ShouldProcessSettingChange(const Game::Startup::GameSettingChangedEventArgs& args) override;
    void HandleFlagsChange() override;
    void UpdateDescriptor(const Descriptor& descriptor, Game::Startup::EntityFlags newFlags) override;
};

}  // namespace Game::World
