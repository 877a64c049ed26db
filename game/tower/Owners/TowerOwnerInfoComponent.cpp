/*
 * Holds the state shared by owner plates, namely the target, the user and the visible flag, and
 * drives placement from the camera's post-update event. Repaint stores the target and user, shows
 * the view and fills it; from then on each camera update reaches the subclass's
 * UpdatePositionInternal until the plate is hidden or disabled.
 */
#include "game/tower/Owners/TowerOwnerInfoComponent.h"

#include <utility>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Label.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace Game::Tower {

void TowerOwnerInfoComponent::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    _worldCamera = Resolver().TryResolve<IWorldCamera>();
}

std::vector<Platform::Bus::Subscription> TowerOwnerInfoComponent::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
    if (auto cameraEvents = Resolver().TryResolve<Game::World::CameraUpdateEvents>()) {
        const auto id = cameraEvents->OnPostUpdate.Add([this] { UpdatePosition(); });
        // The lambda holds its own reference to the events object, so the handler can still be
        // removed when the subscription ends.
        subscriptions.emplace_back([cameraEvents, id] { cameraEvents->OnPostUpdate.Remove(id); });
    } else {
        Platform::Log::Debug::LogWarning("TowerOwnerInfoComponent: no camera update events; nothing is placed");
    }
    return subscriptions;
}

void TowerOwnerInfoComponent::OnDisable() {
    SubscriberComponentWithSettings::OnDisable();
    // A plate enabled again stays hidden until Repaint or another SetVisible(true), so it does not
    // reappear with its former owner's data.
    SetVisible(false);
}

void TowerOwnerInfoComponent::Repaint(Platform::Engine::Transform* target,
                                      std::shared_ptr<const Game::PlatformData::LumenspireStudent> user) {
    // Both are stored before painting because RepaintInternal and the subclass hooks read them.
    _target = target;
    _user = std::move(user);
    RepaintInternal();
    OnPostRepaint();
}

void TowerOwnerInfoComponent::RepaintInternal() {
    SetVisible(true);
    const std::string name = _user ? _user->GetFullName() : std::string();
    if (nameLabel) nameLabel->SetText(name);
    // A plate without a student keeps the picture it shows.
    if (avatarImage && _user) avatarImage->Repaint(_user);
    GetGameObject().SetName(name);
}

void TowerOwnerInfoComponent::SetVisible(bool visible) {
    // The flag is kept even without a view, since UpdatePosition tests the flag and not the view.
    _isVisible = visible;
    if (view) view->SetActive(visible);
}

void TowerOwnerInfoComponent::UpdatePosition() {
    if (!_isVisible || !IsActiveAndEnabled()) return;
    UpdatePositionInternal();
}

Platform::Engine::Camera* TowerOwnerInfoComponent::WorldCamera() const {
    return _worldCamera ? _worldCamera->Camera() : nullptr;
}

Platform::Engine::Transform* TowerOwnerInfoComponent::CameraTransform() const {
    Platform::Engine::Camera* camera = WorldCamera();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace Game::Tower
