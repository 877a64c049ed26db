/*
 * Carries a changed game setting over to the scene objects, cameras and render state it controls.
 * The change event is used only to tell which setting changed; the new value is then read from
 * GameSettings(). The two flag listeners plug into their base class, which asks
 * ShouldProcessSettingChange and then calls HandleFlagsChange, whose UpdateDescriptors hands each
 * descriptor to UpdateDescriptor. The graphics listener overrides OnGameSettingChanged itself and
 * picks one call for each setting it handles.
 */
#include "game/world/Graphics/SettingsChangeEventListeners.h"

#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/RenderSettings.h"
#include "Platform/Engine/Terrain.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/startup/api/Settings/GameSetting.h"

namespace Game::World {

using Game::Startup::EntityFlags;

bool EntitySettingsChangeEventListener::ShouldProcessSettingChange(
    const Game::Startup::GameSettingChangedEventArgs& args) {
    return args.ChangedSetting() == Game::Startup::GameSetting::EntityFlags;
}

void EntitySettingsChangeEventListener::HandleFlagsChange() { UpdateDescriptors(GameSettings()->EntityFlags()); }

// Works the state out anew from the whole flag set, so clearing a bit shows the objects again. For
// descriptor bits 0b011, new flags 0b010 hide the items and 0b100 show them.
void EntitySettingsChangeEventListener::UpdateDescriptor(const Descriptor& descriptor, EntityFlags newFlags) {
    if (descriptor.Items.empty()) return;
    const bool show = !HasAnyFlag(newFlags, descriptor.Flags);
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(descriptor.Items, show);
}

using Game::Startup::EnvironmentFlags;

bool EnvironmentSettingsChangeEventListener::ShouldProcessSettingChange(
    const Game::Startup::GameSettingChangedEventArgs& args) {
    return args.ChangedSetting() == Game::Startup::GameSetting::EnvironmentFlags;
}

void EnvironmentSettingsChangeEventListener::HandleFlagsChange() {
    UpdateDescriptors(GameSettings()->EnvironmentFlags());
}

// Decides item by item, since one descriptor may mix terrains with plain objects: even under a
// terrain bit, an item without a Terrain component is switched as a whole.
void EnvironmentSettingsChangeEventListener::UpdateDescriptor(const Descriptor& descriptor, EnvironmentFlags newFlags) {
    const bool terrainBits = HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrain) ||
                             HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrainDetails);
    const bool show = !HasAnyFlag(newFlags, descriptor.Flags);
    for (Platform::Engine::GameObject* item : descriptor.Items) {
        if (!item) continue;
        // Looked up only under a terrain bit, so a terrain listed under other bits alone is hidden
        // like any other object.
        Platform::Engine::Terrain* terrain = terrainBits ? item->GetComponent<Platform::Engine::Terrain>() : nullptr;
        if (!terrain) {
            Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*item, show);
            continue;
        }
        // Each drawing switch follows its own bit and is touched only if the descriptor lists that
        // bit. With both bits listed and only DisableTerrainDetails set, the trees and foliage go
        // but the ground is still drawn, although show is false.
        if (HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrainDetails)) {
            terrain->SetDrawTreesAndFoliage(!HasAnyFlag(newFlags, EnvironmentFlags::DisableTerrainDetails));
        }
        if (HasAnyFlag(descriptor.Flags, EnvironmentFlags::DisableTerrain)) {
            terrain->SetDrawHeightmap(!HasAnyFlag(newFlags, EnvironmentFlags::DisableTerrain));
        }
    }
}

using Game::Startup::GameSetting;
using Platform::Engine::RenderSettings;

Platform::Async::Task<void> GraphicSettingsChangeEventListener::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    const Game::Startup::IGameSettings& settings = *GameSettings();
    switch (args->ChangedSetting()) {
        case GameSetting::CameraDistance:
            ApplyCameraDistance(settings.CameraDistance());
            break;
        case GameSetting::EnableFog:
            RenderSettings::SetFog(settings.EnableFog());
            break;
        case GameSetting::FogColor:
            RenderSettings::SetFogColor(settings.FogColor());
            break;
        case GameSetting::FogDensity:
            RenderSettings::SetFogDensity(settings.FogDensity());
            break;
        case GameSetting::FogStartDistance:
            RenderSettings::SetFogStartDistance(settings.FogStartDistance());
            break;
        case GameSetting::FogEndDistance:
            RenderSettings::SetFogEndDistance(settings.FogEndDistance());
            break;
        case GameSetting::FogMode:
            RenderSettings::SetFogMode(settings.FogMode());
            break;
        case GameSetting::VSyncCount:
            Platform::Engine::QualitySettings::SetVSyncCount(settings.VSyncCount());
            break;
        // A setting without a case above changes nothing here.
        default:
            break;
    }
    return Platform::Async::CompletedTask();
}

// Gives both lists the same far plane, so the listed virtual cameras and cameras agree on how far
// they draw.
void GraphicSettingsChangeEventListener::ApplyCameraDistance(float distance) {
    for (Platform::Engine::VirtualCamera* virtualCamera : targetVirtualCameras) {
        if (virtualCamera) virtualCamera->Lens().FarClipPlane = distance;
    }
    for (Platform::Engine::Camera* camera : targetCameras) {
        if (camera) camera->SetFarClipPlane(distance);
    }
}

}  // namespace Game::World
