/*
 * Places a UI element at a world target's position plus offsets, on each camera post-update while
 * enabled and directly from Repaint.
 */
#include "game/ui/Positioners/UI3DObjectFollower.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::UI {

void UI3DObjectFollower::Awake() {
    if (!follower) follower = RectTransform();
}

void UI3DObjectFollower::OnEnable() {
    _postUpdate = Platform::Engine::Camera::OnPostUpdate([this] { FollowTarget(); });
}

void UI3DObjectFollower::OnDisable() {
    _postUpdate.Disconnect();
    // Disabling drops the target and the extra offset, so after enabling again nothing moves until
    // the next Repaint; `offset` is kept.
    _targetObject.Reset();
    _target = nullptr;
    _extraOffset.reset();
}

void UI3DObjectFollower::Repaint(IFollowable3DEntityBy2D* target,
                                 std::optional<Platform::Engine::Vector3> customOffset) {
    // The custom value overwrites the field and so stays in force for later calls without one.
    if (customOffset) offset = *customOffset;
    auto* component = dynamic_cast<Platform::Engine::Component*>(target);
    if (target && !component) {
        Platform::Log::Debug::LogError("UI3DObjectFollower: the target is not a scene component", this);
    }
    _targetObject = component;
    // A null or refused target also clears the earlier one, so following stops.
    _target = component ? target : nullptr;
    FollowTarget();
}

IFollowable3DEntityBy2D* UI3DObjectFollower::Target() const { return _targetObject.Get() ? _target : nullptr; }

void UI3DObjectFollower::FollowTarget() {
    IFollowable3DEntityBy2D* target = Target();
    Platform::Ui::RectTransform* moved = follower.Get();
    if (!target || !moved) return;
    const Platform::Engine::Vector3 point = target->GetPosition();
    const Platform::Engine::Vector3 extra = _extraOffset.value_or(Platform::Engine::Vector3::Zero());
    // A target at height 2 with offset 1 and extra 0.5 puts the element at 3.5.
    moved->GetTransform().SetPosition(
        {point.x + offset.x + extra.x, point.y + offset.y + extra.y, point.z + offset.z + extra.z});
}

}  // namespace Game::UI
