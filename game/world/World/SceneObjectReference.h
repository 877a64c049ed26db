#pragma once

#include <type_traits>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::World {

// A scene object or component kept across frames that reads null once the engine has
// destroyed it, so what a service keeps never outlives what it points at. It watches the
// destroy token of the component (of the object's transform for a game object), which
// the engine cancels when the destruction really happens (a deferred Destroy at the end
// of its frame), also when the object's scene is dropped. Main thread only.
template <class T>
class SceneObjectReference {
    static_assert(std::is_base_of_v<Platform::Engine::GameObject, T> ||
                      std::is_base_of_v<Platform::Engine::Component, T>,
                  "a scene object reference points at a game object or a component");

public:
    SceneObjectReference() = default;
    explicit SceneObjectReference(T* object) : _object(object) {
        if (object) _destroyed = DestroyTokenOf(*object);
    }

    // The object while it exists, else null.
    T* Get() const { return IsAlive() ? _object : nullptr; }
    bool IsAlive() const { return _object != nullptr && !_destroyed.IsCancellationRequested(); }
    // The object it was made for, alive or not: compares identity only, never reads it.
    bool Refers(const T* object) const { return object != nullptr && _object == object; }

private:
    static Platform::Async::CancellationToken DestroyTokenOf(T& object) {
        if constexpr (std::is_base_of_v<Platform::Engine::GameObject, T>) {
            return object.GetTransform().GetDestroyCancellationToken();
        } else {
            return object.GetDestroyCancellationToken();
        }
    }

    T* _object = nullptr;
    Platform::Async::CancellationToken _destroyed;
};

}  // namespace Game::World
