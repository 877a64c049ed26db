/*
 * Creates tweens for the scale, position and rotation of a transform in the current TweenManager.
 * Each one pairs a getter and a setter on the transform, and Linked then ties the tween to the
 * transform's lifetime. The start value is not read here but when the tween starts, so a tween
 * waiting in a sequence begins from wherever the earlier parts left the transform.
 */
#include "Platform/Tween/TransformTweens.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform::Tween {

namespace {
// The setters return a plain Tween&, so the typed pointer is handed back instead of the chain's
// result. The link matters because the getter and setter hold a bare pointer: when the transform's
// destroy token fires, the tween is killed and stops calling them.
template <class T>
std::shared_ptr<Tweener<T>> Linked(std::shared_ptr<Tweener<T>> tween, Engine::Transform& transform) {
    tween->SetTarget(&transform).SetLink(transform);
    return tween;
}
}  // namespace

std::shared_ptr<Tweener<Engine::Vector3>> TransformTweens::Scale(Engine::Transform& transform, Engine::Vector3 endValue,
                                                                 float duration) {
    Engine::Transform* target = &transform;
    return Linked(TweenManager::Current().To<Engine::Vector3>(
                      [target] { return target->GetLocalScale(); },
                      [target](Engine::Vector3 value) { target->SetLocalScale(value); }, endValue, duration),
                  transform);
}

// Uses one value for all three axes; a scale that starts uneven still blends each axis from its
// own start.
std::shared_ptr<Tweener<Engine::Vector3>> TransformTweens::Scale(Engine::Transform& transform, float endValue,
                                                                 float duration) {
    return Scale(transform, Engine::Vector3(endValue, endValue, endValue), duration);
}

std::shared_ptr<Tweener<Engine::Vector3>> TransformTweens::LocalMove(Engine::Transform& transform,
                                                                     Engine::Vector3 endValue, float duration) {
    Engine::Transform* target = &transform;
    return Linked(TweenManager::Current().To<Engine::Vector3>(
                      [target] { return target->GetLocalPosition(); },
                      [target](Engine::Vector3 value) { target->SetLocalPosition(value); }, endValue, duration),
                  transform);
}

std::shared_ptr<Tweener<Engine::Vector3>> TransformTweens::Move(Engine::Transform& transform, Engine::Vector3 endValue,
                                                                float duration) {
    Engine::Transform* target = &transform;
    return Linked(TweenManager::Current().To<Engine::Vector3>(
                      [target] { return target->GetPosition(); },
                      [target](Engine::Vector3 value) { target->SetPosition(value); }, endValue, duration),
                  transform);
}

// The angles become one quaternion at once, and the blend goes from rotation to rotation. A full
// turn therefore equals no turn and cannot be used to spin the transform.
std::shared_ptr<Tweener<Engine::Quaternion>> TransformTweens::Rotate(Engine::Transform& transform,
                                                                     Engine::Vector3 endEulerAngles, float duration) {
    Engine::Transform* target = &transform;
    return Linked(TweenManager::Current().To<Engine::Quaternion>(
                      [target] { return target->GetRotation(); },
                      [target](Engine::Quaternion value) { target->SetRotation(value); },
                      Engine::Quaternion::Euler(endEulerAngles), duration),
                  transform);
}

}  // namespace Platform::Tween
