/*
 * Brackets the drawing of one camera with a change to the global fog switch. The render callbacks
 * fire for other cameras too, so both handlers first compare the camera's object with their own.
 */
#include "game/world/Graphics/CameraFogDisabler.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RenderSettings.h"

namespace Game::World {

using Platform::Engine::Camera;
using Platform::Engine::RenderSettings;

void CameraFogDisabler::OnEnable() {
    _preRender = Camera::OnPreRender([this](Camera& camera) { BeforeRender(camera); });
    _postRender = Camera::OnPostRender([this](Camera& camera) { AfterRender(camera); });
}

void CameraFogDisabler::Start() { _isFogEnabled = RenderSettings::GetFog(); }

void CameraFogDisabler::OnDisable() {
    _preRender.Disconnect();
    _postRender.Disconnect();
    Restore();
}

bool CameraFogDisabler::IsOwnCamera(const Camera& camera) const { return &camera.GetGameObject() == &GetGameObject(); }

void CameraFogDisabler::BeforeRender(Camera& camera) {
    if (!IsOwnCamera(camera)) return;
    // Read again at every draw, so a fog setting changed between frames is the one restored.
    _isFogEnabled = RenderSettings::GetFog();
    RenderSettings::SetFog(false);
    _fogHeldOff = true;
}

void CameraFogDisabler::AfterRender(Camera& camera) {
    if (IsOwnCamera(camera)) Restore();
}

void CameraFogDisabler::Restore() {
    // Without a pending bracket, restoring would overwrite the current fog setting with an old
    // value.
    if (!_fogHeldOff) return;
    _fogHeldOff = false;
    RenderSettings::SetFog(_isFogEnabled);
}

}  // namespace Game::World
