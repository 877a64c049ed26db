/*
 * Turns a target transform by pointer drags, and back to a remembered or given rotation at once or
 * through a tween. Restore and ClampBasedOnReference both go through SetRotation, which stops the
 * running tween before it applies the new rotation. OnDrag and ForceRotation write to the target
 * directly. Without a target these calls do nothing.
 */
#include "game/ui/api/UIDragRotate.h"

#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/EventData.h"

namespace Game::UI {

using Platform::Engine::Quaternion;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

void UIDragRotate::SetTargetTransform(Transform* newTarget) {
    target = newTarget;
    // A null target keeps the rotation remembered from the previous one.
    if (newTarget) _initialRotation = newTarget->GetRotation();
}

void UIDragRotate::Restore(bool instant) { SetRotation(_initialRotation, instant); }

void UIDragRotate::StopTween() {
    // The member is emptied before Kill, so anything the kill calls back already finds no tween
    // here.
    std::shared_ptr<Platform::Tween::Tween> running = std::move(_rotationTween);
    _rotationTween.reset();
    if (running) running->Kill(false);
}

void UIDragRotate::SetRotation(Quaternion rotation, bool instant) {
    Transform* transform = target.Get();
    if (!transform) return;
    StopTween();
    if (instant) {
        transform->SetRotation(rotation);
        return;
    }
    // The tween runs a progress from 0 to 1 and turns from wherever the target is when it
    // starts, so a second call picks up where the first one was stopped.
    const Quaternion from = transform->GetRotation();
    // Shared by getter and setter, which both outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    Platform::Engine::ObjectHandle<Transform> turned(transform);
    auto tween = Platform::Tween::TweenManager::Current().To<float>(
        [progress] { return *progress; },
        [progress, turned, from, rotation](float value) {
            *progress = value;
            if (Transform* now = turned.Get()) now->SetRotation(Quaternion::SlerpUnclamped(from, rotation, value));
        },
        1.0f, restoreTweenDuration);
    tween->SetTarget(transform).SetLink(*transform);
    Platform::Tween::Tween* started = tween.get();
    // The raw pointer only serves for comparison: a finished tween clears the member only if it is
    // still the current one. Capturing the shared pointer would make the tween own itself.
    tween->OnComplete([this, started] {
        if (_rotationTween.get() == started) _rotationTween.reset();
    });
    _rotationTween = tween;
}

void UIDragRotate::ForceRotation(Vector3 eulerAngles) {
    Transform* transform = target.Get();
    if (!transform) return;
    if (local) transform->SetLocalEulerAngles(eulerAngles);
    else transform->SetEulerAngles(eulerAngles);
}

void UIDragRotate::ClampBasedOnReference(Quaternion reference, float maxAngle, bool instant) {
    Transform* transform = target.Get();
    if (!transform) return;
    // With maxAngle 30, a target 30 degrees away stays; at 31 it turns all the way to the
    // reference, not to the limit.
    if (Quaternion::Angle(transform->GetRotation(), reference) > maxAngle) SetRotation(reference, instant);
}

void UIDragRotate::OnDrag(Platform::Ui::PointerEventData& eventData) {
    Transform* transform = target.Get();
    if (!transform) return;
    const auto turn = [this, transform](float degrees, Vector3 axis) {
        const Quaternion by = Quaternion::AngleAxis(degrees, axis);
        // The order of the factors picks the axes: the turn on the right is about the target's
        // own, on the left about the world's.
        if (local) transform->SetLocalRotation(transform->GetLocalRotation() * by);
        else transform->SetRotation(by * transform->GetRotation());
    };
    if (rotateX) turn(eventData.delta.y * rotationSpeed, Vector3(1.0f, 0.0f, 0.0f));
    // At speed 0.2, a delta.x of 50 turns by -10 degrees, on top of the x turn just made.
    if (rotateY) turn(-eventData.delta.x * rotationSpeed, Vector3(0.0f, 1.0f, 0.0f));
}

// The tween's completion callback uses this component, so it must not outlive it.
void UIDragRotate::OnDestroy() { StopTween(); }

}  // namespace Game::UI
