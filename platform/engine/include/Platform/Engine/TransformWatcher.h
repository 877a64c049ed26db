#pragma once

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// Hears that a transform's world pose may have changed (its own local values, or those
// of a transform above it, or its parent), so that a layer that keeps something made
// from world poses (a renderer's instance data, a collider's body) redoes only what
// moved instead of reading every transform each frame.
//
// A watcher is told once until something reads the transform's world values again: so
// it reads them each time it takes a change in. It is told at the moment of the change,
// on the main thread, and must not watch or unwatch any transform from the call. A
// transform destroyed while watched leaves its watchers watching nothing.
class TransformWatcher {
public:
    TransformWatcher() = default;
    virtual ~TransformWatcher();
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

    // Stops watching the transform watched before, if any.
    void Watch(Transform& transform);
    void Unwatch();
    Transform* Watched() const { return _transform; }

protected:
    virtual void OnTransformChanged() = 0;

private:
    friend class Transform;

    Transform* _transform = nullptr;
    TransformWatcher* _next = nullptr;
};

}  // namespace Platform::Engine
