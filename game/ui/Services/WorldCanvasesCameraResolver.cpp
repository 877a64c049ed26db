/*
 * Hands engine cameras to two groups of canvases through adapters that this component owns.
 * Construct looks both cameras up, and Assign makes one adapter per group and records which canvas
 * received it. OnDestroy uses that record to take the adapters back before freeing them.
 */
#include "game/ui/Services/WorldCanvasesCameraResolver.h"

#include "Platform/Log/Debug.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/ui/api/Services/IUIReferencer.h"

namespace Game::UI {

void WorldCanvasesCameraResolver::Construct(Platform::Di::IObjectResolver& resolver) {
    auto worldCamera = resolver.TryResolve<Game::Tower::IWorldCamera>();
    auto referencer = resolver.TryResolve<IUIReferencer>();
    // Either service may be absent; its group then keeps the cameras it has, and a warning appears
    // only if that group lists canvases.
    Platform::Engine::Camera* world = worldCamera ? worldCamera->Camera() : nullptr;
    Platform::Engine::Camera* ui = referencer ? referencer->UICamera() : nullptr;
    if (!world && !worldSpaceCanvases.empty())
        Platform::Log::Debug::LogWarning(
            "WorldCanvasesCameraResolver: there is no world camera for the world canvases");
    if (!ui && !screenSpaceCameraCanvases.empty())
        Platform::Log::Debug::LogWarning("WorldCanvasesCameraResolver: there is no UI camera for the camera canvases");
    Assign(worldSpaceCanvases, world);
    Assign(screenSpaceCameraCanvases, ui);
}

void WorldCanvasesCameraResolver::Assign(
    const std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Canvas>>& canvases,
    Platform::Engine::Camera* camera) {
    if (!camera) return;
    auto adapter = std::make_unique<Platform::Ui::EngineCanvasCamera>(*camera);
    bool used = false;
    for (const auto& handle : canvases) {
        Platform::Ui::Canvas* canvas = handle.Get();
        if (!canvas) continue;
        canvas->SetWorldCamera(adapter.get());
        _given.emplace_back(handle, adapter.get());
        used = true;
    }
    // Moving the pointer does not move the adapter, so the addresses already given out stay valid.
    // An adapter no canvas took is freed here.
    if (used) _cameras.push_back(std::move(adapter));
}

void WorldCanvasesCameraResolver::OnDestroy() {
    for (const auto& [handle, camera] : _given) {
        Platform::Ui::Canvas* canvas = handle.Get();
        // A canvas that has since been given another camera keeps it.
        if (canvas && canvas->GetWorldCamera() == camera) canvas->SetWorldCamera(nullptr);
    }
    _given.clear();
    // Must follow the loop above, or canvases would briefly point at freed adapters.
    _cameras.clear();
}

}  // namespace Game::UI
