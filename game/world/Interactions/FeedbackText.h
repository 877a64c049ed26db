#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Label.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/ui/api/Services/IUIReferencer.h"

namespace Game::World {

// A pooled text that stands on screen over a world object while it has one to follow.
class FeedbackText final : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Label> textComponent;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

    // Follows the target at the offset (world units) with the text, placed at once.
    void Repaint(Platform::Engine::Transform& followTarget, std::string text, Platform::Engine::Vector3 offset);

    bool HasFollowTarget() const { return _hasFollowTarget; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The screen camera's world point over (target + offset) as the world camera sees it;
    // without a screen camera (an overlay canvas) the world camera's screen pixel.
    void Place();
    void ShowText(bool shown);

    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    std::shared_ptr<Game::UI::IUIReferencer> _uiReferencer;
    Platform::Engine::Transform* _transform = nullptr;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _followTarget;
    Platform::Engine::Vector3 _followOffset;
    bool _hasFollowTarget = false;
};

}  // namespace Game::World
