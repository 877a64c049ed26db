/*
 * Reacts to changes of the entity flags alone and passes the current flags to the base class's
 * descriptor update.
 */
#include "game/world/Graphics/EntitySettingsChangeEventListener.h"

#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/startup/api/Settings/GameSetting.h"

namespace Game::World {

using Game::Startup::EntityFlags;

bool EntitySettingsChangeEventListener::ShouldProcessSettingChange(
    const Game::Startup::GameSettingChangedEventArgs& args) {
    return args.ChangedSetting() == Game::Startup::GameSetting::EntityFlags;
}

void EntitySettingsChangeEventListener::HandleFlagsChange() { UpdateDescriptors(GameSettings()->EntityFlags()); }

void EntitySettingsChangeEventListener::UpdateDescriptor(const Descriptor& descriptor, EntityFlags newFlags) {
    if (descriptor.Items.empty()) return;
    // One shared bit is enough to hide: descriptor bits 110 against new flags 010 hide the items,
    // against 001 they show.
    const bool show = !HasAnyFlag(newFlags, descriptor.Flags);
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(descriptor.Items, show);
}

}  // namespace Game::World
