#include "game/tower/Owners/TowerOwnerInfoComponent.h"

#include <utility>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Label.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/ui/api/Images/UserProfileImage.h"

namespace Game::Tower {

void TowerOwnerInfoComponent::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    _worldCamera = Resolver().TryResolve<IWorldCamera>();
}

std::vector<Platform::Bus::Subscription> TowerOwnerInfoComponent::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
    auto placement = std::make_shared<Platform::Engine::EventConnection>(
        Platform::Engine::Camera::OnPostUpdate([this] { UpdatePosition(); }));
    subscriptions.emplace_back([placement] { placement->Disconnect(); });
    return subscriptions;
}

void TowerOwnerInfoComponent::OnDisable() {
    SubscriberComponentWithSettings::OnDisable();
    SetVisible(false);
}

void TowerOwnerInfoComponent::Repaint(Platform::Engine::Transform* target,
                                      std::shared_ptr<const Game::PlatformData::LumenspireStudent> user) {
    _target = target;
    _user = std::move(user);
    RepaintInternal();
    OnPostRepaint();
}

void TowerOwnerInfoComponent::RepaintInternal() {
    SetVisible(true);
    const std::string name = _user ? _user->GetFullName() : std::string();
    if (nameLabel) nameLabel->SetText(name);
    if (avatarImage) avatarImage->Repaint(_user);
    GetGameObject().SetName(name);
}

void TowerOwnerInfoComponent::SetVisible(bool visible) {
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
