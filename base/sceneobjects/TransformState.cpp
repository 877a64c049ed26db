/*
 * Copies a transform's position, rotation and optionally local scale into plain fields and writes
 * them back in the same space, since both directions branch on the same two constructor flags.
 */
#include "base/sceneobjects/TransformState.h"

namespace Base::SceneObjects {

void TransformState::From(const Platform::Engine::Transform& transform) {
    if (_localSpace) {
        Position = transform.GetLocalPosition();
        Rotation = transform.GetLocalRotation();
    } else {
        Position = transform.GetPosition();
        Rotation = transform.GetRotation();
    }
    // Without the flag, Scale keeps whatever it held before.
    if (_setScale) Scale = transform.GetLocalScale();
}

void TransformState::To(Platform::Engine::Transform& transform) const {
    if (_localSpace) {
        transform.SetLocalPosition(Position);
        transform.SetLocalRotation(Rotation);
    } else {
        transform.SetPosition(Position);
        transform.SetRotation(Rotation);
    }
    if (_setScale) transform.SetLocalScale(Scale);
}

}  // namespace Base::SceneObjects
