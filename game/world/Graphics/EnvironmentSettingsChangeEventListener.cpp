/*
 * Filters setting changes down to the environment flags and applies them descriptor by descriptor.
 * Ordinary items are switched as whole objects, terrains through their drawing options.
 */
#include "game/world/Graphics/EnvironmentSettingsChangeEventListener.h"

#include "Platform/Engine/Terrain.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/startup/api/Settings/GameSetting.h"

namespace Game::World {

using Game::Startup::EnvironmentFlags;

bool EnvironmentSettingsChangeEventListener::ShouldProcessSettingChange(
    const Game::Startup::GameSettingChangedEventArgs& args) {
    return args.ChangedSetting() == Game::Startup::GameSetting::EnvironmentFlags;
}

void EnvironmentSettingsChangeEventListener::HandleFlagsChange() {
    UpdateDescriptors(GameSettings()->EnvironmentFlags());
}

void EnvironmentSettingsChangeEventListener::UpdateDescriptor(const Descriptor& descriptor, EnvironmentFlags newFlags) {
    const bool terrainBits = HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrain) ||
                             HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrainDetails);
    const bool show = !HasAnyFlag(newFlags, descriptor.Flags);
    for (Platform::Engine::GameObject* item : descriptor.Items) {
        if (!item) continue;
        // The component is looked up only under a terrain bit; an item without one is switched as
        // a whole, even there.
        Platform::Engine::Terrain* terrain = terrainBits ? item->GetComponent<Platform::Engine::Terrain>() : nullptr;
        if (!terrain) {
            Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*item, show);
            continue;
        }
        // Each option is touched only if the descriptor lists its bit, so two descriptors can
        // share one terrain, one for the ground and one for the details, without overwriting each
        // other.
        if (HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrainDetails)) {
            terrain->SetDrawTreesAndFoliage(!HasAnyFlag(newFlags, EnvironmentFlags::DisableTerrainDetails));
        }
        if (HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrain)) {
            terrain->SetDrawHeightmap(!HasAnyFlag(newFlags, EnvironmentFlags::DisableTerrain));
        }
    }
}

}  // namespace Game::World
