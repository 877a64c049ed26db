#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "game/platformdata/api/Fwd.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/tower/api/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Tower {

// A plate with a tower owner's name and picture, anchored to a tower in the world and
// placed after every camera update while it is enabled and visible. Subclasses place it
// (UpdatePositionInternal) and may paint more after the base (RepaintInternal,
// OnPostRepaint).
class TowerOwnerInfoComponent : public Game::Startup::SubscriberComponentWithSettings {
public:
    // Set by the template.
    Platform::Ui::RectTransform* positionable = nullptr;
    Platform::Engine::GameObject* view = nullptr;
    Platform::Ui::Label* nameLabel = nullptr;
    Game::UI::UserProfileImage* avatarImage = nullptr;

    void Repaint(Platform::Engine::Transform* target,
                 std::shared_ptr<const Game::PlatformData::LumenspireStudent> user);
    void SetVisible(bool visible);
    void UpdatePosition();

    Platform::Engine::Transform* Target() const { return _target.Get(); }
    const std::shared_ptr<const Game::PlatformData::LumenspireStudent>& User() const { return _user; }
    bool IsVisible() const { return _isVisible; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDisable() override;

    virtual void UpdatePositionInternal() = 0;
    virtual void RepaintInternal();
    virtual void OnPostRepaint() {}

    Platform::Engine::Camera* WorldCamera() const;
    Platform::Engine::Transform* CameraTransform() const;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _target;
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> _user;
    bool _isVisible = false;
    std::shared_ptr<IWorldCamera> _worldCamera;
};

}  // namespace Game::Tower
