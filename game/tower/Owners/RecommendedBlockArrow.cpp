/*
 * Repaint stores a block, and the camera's post-update event then drives UpdatePosition, which
 * projects the block's edge onto the canvas; Click publishes a left click for the same block. Both
 * read it through Block() and do nothing when that gives null. Placing the arrow after the
 * camera's update keeps it from trailing behind the view.
 */
#include "game/tower/Owners/RecommendedBlockArrow.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "base/math/VectorExtensions.h"
#include "game/input/api/InputEventArgs.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/ui/api/Services/IUIReferencer.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace Game::Tower {

void RecommendedBlockArrow::OnConstruct() {
    // Resolved as required, since Click uses the publisher unchecked; the camera and the UI
    // referencer are optional and tested at use.
    _blockInputPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::Input::BlockInputEventArgs>>();
    _worldCamera = Resolver().TryResolve<IWorldCamera>();
    _uiReferencer = Resolver().TryResolve<Game::UI::IUIReferencer>();
    if (selectBlockButton) selectBlockButton->GetOnClick().AddListener([this] { Click(); });
}

std::vector<Platform::Bus::Subscription> RecommendedBlockArrow::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto cameraEvents = Resolver().TryResolve<Game::World::CameraUpdateEvents>()) {
        const auto id = cameraEvents->OnPostUpdate.Add([this] { UpdatePosition(); });
        // The subscription shares ownership of the events object, so the object still exists when
        // the handler is removed.
        subscriptions.emplace_back([cameraEvents, id] { cameraEvents->OnPostUpdate.Remove(id); });
    } else {
        Platform::Log::Debug::LogWarning("RecommendedBlockArrow: no camera update events; nothing is placed");
    }
    return subscriptions;
}

void RecommendedBlockArrow::Repaint(TowerBlock* block) {
    _block = block;
    _hasBlock = block != nullptr;
}

void RecommendedBlockArrow::UpdatePosition() {
    TowerBlock* block = Block();
    Platform::Engine::Camera* worldCamera = _worldCamera ? _worldCamera->Camera() : nullptr;
    if (!block || !uiArrow || !worldCamera) return;
    const TowerBlockEdge* edge = block->GetClosestEdgeToCamera();
    if (!edge || !edge->Transform) return;
    const Platform::Engine::Vector3 target = edge->Transform->GetPosition();
    Platform::Ui::Canvas* canvas = _uiReferencer ? _uiReferencer->RecommendedArrowsCanvas() : nullptr;
    // The UI camera is used just for a canvas that is not an overlay; with no canvas or no UI
    // camera the pixel path below is taken.
    Platform::Engine::Camera* screenCamera =
        canvas && !canvas->IsScreenOverlay() && _uiReferencer ? _uiReferencer->UICamera() : nullptr;
    if (screenCamera) {
        uiArrow->GetTransform().SetPosition(
            Base::Math::VectorExtensions::WorldToScreenSpaceCameraPoint(target, *worldCamera, *screenCamera));
        return;
    }
    // A canvas drawn over the screen lies in screen pixels, in the screen's own plane.
    Platform::Engine::Vector3 onScreen = worldCamera->WorldToScreenPoint(target);
    // Here z is the distance from the camera; left in, a point at (400, 300, 25) would put the
    // arrow 25 units off the canvas plane.
    onScreen.z = 0.0f;
    uiArrow->GetTransform().SetPosition(onScreen);
}

void RecommendedBlockArrow::Click() {
    TowerBlock* block = Block();
    if (!block) return;
    _blockInputPublisher->Publish(
        Game::Input::BlockInputEventArgs(Game::Input::BlockInteractionEventType::LeftClicked, block, false));
}

}  // namespace Game::Tower
