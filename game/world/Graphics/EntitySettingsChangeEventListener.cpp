#include "game/world/Graphics/EntitySettingsChangeEventListener.h"

#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/startup/api/Settings/GameSetting.h"

namespace Runtime::Graphics {

using Runtime::Settings::EntityFlags;

bool EntitySettingsChangeEventListener::ShouldProcessSettingChange(
    const Runtime::Settings::GameSettingChangedEventArgs& args) {
    return args.ChangedSetting() == Runtime::Settings::GameSetting::EntityFlags;
}

void EntitySettingsChangeEventListener::HandleFlagsChange() { UpdateDescriptors(GameSettings()->EntityFlags()); }

void EntitySettingsChangeEventListener::UpdateDescriptor(const Descriptor& descriptor, EntityFlags newFlags) {
    if (descriptor.Items.empty()) return;
    const bool show = !HasAnyFlag(newFlags, descriptor.Flags);
    Runtime::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(descriptor.Items, show);
}

}  // namespace Runtime::Graphics
