#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Tweener.h"

namespace Platform::Tween {

// Tweens of a transform on the current manager (TweenManager::Current()). Each has the
// transform as target and is linked to it, so it dies with the transform's object; it
// runs while the object is inactive.
class TransformTweens {
public:
    static std::shared_ptr<Tweener<Engine::Vector3>> Scale(Engine::Transform& transform, Engine::Vector3 endValue,
                                                           float duration);
    // The same end value on all three axes.
    static std::shared_ptr<Tweener<Engine::Vector3>> Scale(Engine::Transform& transform, float endValue,
                                                           float duration);
    static std::shared_ptr<Tweener<Engine::Vector3>> LocalMove(Engine::Transform& transform, Engine::Vector3 endValue,
                                                               float duration);
    // In world space.
    static std::shared_ptr<Tweener<Engine::Vector3>> Move(Engine::Transform& transform, Engine::Vector3 endValue,
                                                          float duration);
    // The world rotation to the Euler angles (degrees), turning the shortest way: a yaw
    // from 350 to 10 passes 0, not 180.
    static std::shared_ptr<Tweener<Engine::Quaternion>> Rotate(Engine::Transform& transform,
                                                               Engine::Vector3 endEulerAngles, float duration);
};

}  // namespace Platform::Tween
