#pragma once

#include <optional>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"
#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// Moves a screen element onto a point of the world right after the cameras moved each
// frame (so it never lags the camera), and at once when given a target. The target is
// held by a handle: once its object is gone it is never read again.
class UI3DObjectFollower : public UIComponent {
public:
    // Content.
    Platform::Engine::Vector3 offset;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> follower;

    // A custom offset replaces `offset`. A target that is no engine component cannot be
    // watched for its end and is refused (logged).
    void Repaint(IFollowable3DEntityBy2D* target, std::optional<Platform::Engine::Vector3> customOffset = {});
    std::optional<Platform::Engine::Vector3> ExtraOffset() const { return _extraOffset; }
    void SetExtraOffset(std::optional<Platform::Engine::Vector3> extra) { _extraOffset = extra; }
    // The target while its object exists.
    IFollowable3DEntityBy2D* Target() const;

    void FollowTarget();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Component> _targetObject;
    IFollowable3DEntityBy2D* _target = nullptr;
    std::optional<Platform::Engine::Vector3> _extraOffset;
    Platform::Engine::EventConnection _postUpdate;
};

}  // namespace Game::UI
