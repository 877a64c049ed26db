#include "game/world/Graphics/GraphicSettingsChangeEventListener.h"

#include "Platform/Engine/QualitySettings.h"
#include "Platform/Engine/RenderSettings.h"
#include "game/startup/api/Settings/GameSetting.h"

namespace Game::World {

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
        default:
            break;
    }
    return Platform::Async::CompletedTask();
}

void GraphicSettingsChangeEventListener::ApplyCameraDistance(float distance) {
    for (Platform::Engine::VirtualCamera* virtualCamera : targetVirtualCameras) {
        if (virtualCamera) virtualCamera->Lens().FarClipPlane = distance;
    }
    for (Platform::Engine::Camera* camera : targetCameras) {
        if (camera) camera->SetFarClipPlane(distance);
    }
}

}  // namespace Game::World
