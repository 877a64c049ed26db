/*
 * Turns pointer and wheel events into moves of the target, all of which pass through
 * SetTargetPosition, where the locked axes are held. During a drag the position follows from the
 * values saved at its start, while LateUpdate measures the resulting motion against _prevPosition
 * to build up a velocity. Once the drag ends, LateUpdate spends that velocity on coasting. It also
 * raises onValueChanged, so several moves within one frame are reported once.
 */
#include "game/input/World/Scrollable3DObject.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/EventData.h"

namespace Game::Input {

using Platform::Engine::Mathf;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::PointerEventData;

namespace {

// A move shorter than this is no move.
constexpr float MinSqrMove = 1e-10f;
// A coasting axis whose speed falls below this stops.
constexpr float MinSpeed = 1.0f;
// How fast the drag's velocity follows the target's speed: a tenth of a second.
constexpr float VelocityFollowRate = 10.0f;

bool IsLeft(const PointerEventData& eventData) { return eventData.button == PointerEventData::InputButton::Left; }

}  // namespace

bool Scrollable3DObject::IsActive() const { return UIBehaviour::IsActive() && target.Get() != nullptr; }

void Scrollable3DObject::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData)) return;
    // A new press catches a target that is still coasting, even if no drag follows.
    _velocity = Vector2::Zero();
}

void Scrollable3DObject::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData) || !IsActive()) return;
    // The y is negated here and in OnDrag alike, which makes the target move against the pointer:
    // from y 100 to 150 the difference is -150 - (-100) = -50, or -0.5 units at a multiplier of
    // 0.01.
    _pointerStartLocalPosition = {eventData.position.x, -eventData.position.y};
    _targetStartPosition = target.Get()->GetPosition();
    _isDragging = true;
}

void Scrollable3DObject::OnDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData) || !_isDragging || !IsActive()) return;
    const Vector2 pointer{eventData.position.x, -eventData.position.y};
    const Vector3 delta = PointerDeltaTo3DDelta(pointer - _pointerStartLocalPosition);
    // The offset is added to the start position and not to the current one, so rounding does not
    // build up over a long drag.
    SetTargetPosition({_targetStartPosition.x + delta.x, _targetStartPosition.y + delta.y, _targetStartPosition.z});
}

void Scrollable3DObject::OnEndDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData)) return;
    // No IsActive check here: a drag must end even if the target vanished meanwhile.
    _isDragging = false;
}

void Scrollable3DObject::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    Vector2 delta = eventData.scrollDelta;
    Vector3 position = target.Get()->GetPosition();
    if (scrollable) {
        position.z += delta.y * screenDeltaMultiplier * scrollSensitivity;
    } else {
        // A wheel turns one way: a view that moves along one axis takes the stronger one.
        if (vertical && !horizontal) {
            // The stronger axis keeps its sign: with only vertical allowed, a delta of (3, 1)
            // becomes (0, 3).
            if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
            delta.x = 0.0f;
        }
        if (horizontal && !vertical) {
            if (std::fabs(delta.x) < std::fabs(delta.y)) delta.x = delta.y;
            delta.y = 0.0f;
        }
        position.x += delta.x * scrollSensitivity * screenDeltaMultiplier;
        position.y += delta.y * scrollSensitivity * screenDeltaMultiplier;
    }
    SetTargetPosition(position);
}

void Scrollable3DObject::SetTargetPosition(Vector3 position) {
    Platform::Engine::Transform* moved = target.Get();
    if (!moved) return;
    const Vector3 current = moved->GetPosition();
    // Locked axes take their current value before the length test below, so a move along locked
    // axes alone counts as none.
    if (!scrollable) position.z = current.z;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if ((position - current).SqrMagnitude() < MinSqrMove) return;
    moved->SetPosition(position);
}

void Scrollable3DObject::LateUpdate() {
    Platform::Engine::Transform* moved = target.Get();
    if (!moved) return;
    const float dt = Platform::Engine::Time::UnscaledDeltaTime();
    // The velocity below is divided by dt, so a frame of zero length skips it and the coasting; a
    // changed position is still reported.
    if (dt > 0.0f) {
        if (!_isDragging && (_velocity.x != 0.0f || _velocity.y != 0.0f)) {
            Vector3 position = moved->GetPosition();
            float* velocity[2] = {&_velocity.x, &_velocity.y};
            float* component[2] = {&position.x, &position.y};
            for (int axis = 0; axis < 2; ++axis) {
                // Raising the rate to the power of dt makes the decay independent of the frame
                // rate: at 0.135 a speed of 10 is 1.35 after one second, however many frames that
                // took. Each axis stops by itself.
                if (inertia) {
                    *velocity[axis] *= std::pow(decelerationRate, dt);
                    if (std::fabs(*velocity[axis]) < MinSpeed) *velocity[axis] = 0.0f;
                    *component[axis] += *velocity[axis] * dt;
                } else {
                    *velocity[axis] = 0.0f;
                }
            }
            SetTargetPosition(position);
        }
        if (_isDragging && inertia) {
            const Vector3 position = moved->GetPosition();
            const Vector2 newVelocity{(position.x - _prevPosition.x) / dt, (position.y - _prevPosition.y) / dt};
            // Blending evens out jerky pointer motion: in a frame of 0.02 s the velocity closes
            // 0.2 of the gap, so from 0 towards 5 it reaches 1.
            _velocity = Vector2::Lerp(_velocity, newVelocity, dt * VelocityFollowRate);
        }
    }
    const Vector3 position = moved->GetPosition();
    if (!Mathf::Approximately(position.x, _prevPosition.x) || !Mathf::Approximately(position.y, _prevPosition.y) ||
        !Mathf::Approximately(position.z, _prevPosition.z)) {
        onValueChanged.Invoke(position);
    }
    // Stored last, because the velocity and the change test above both need the previous frame's
    // position.
    _prevPosition = position;
}

void Scrollable3DObject::OnDisable() {
    UIBehaviour::OnDisable();
    // Without this, a drag cut off by disabling would still count as running once the component is
    // enabled again.
    _isDragging = false;
    _velocity = Vector2::Zero();
}

}  // namespace Game::Input
