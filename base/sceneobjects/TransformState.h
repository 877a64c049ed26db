#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"

namespace Base::SceneObjects {

// One recorded transform, to put a block (or the tower) back where it was. Position and
// rotation are local or world as LocalSpace says; the local scale only when SetScale.
class TransformState {
public:
    TransformState(bool localSpace, bool setScale) : _localSpace(localSpace), _setScale(setScale) {}

    Platform::Engine::Vector3 Position;
    Platform::Engine::Quaternion Rotation;
    Platform::Engine::Vector3 Scale = Platform::Engine::Vector3::One();

    bool LocalSpace() const { return _localSpace; }
    bool SetScale() const { return _setScale; }

    void From(const Platform::Engine::Transform& transform);
    void To(Platform::Engine::Transform& transform) const;
    void ModifyPosition(Platform::Engine::Vector3 position) { Position = position; }
    void ModifyRotation(Platform::Engine::Quaternion rotation) { Rotation = rotation; }

private:
    bool _localSpace;
    bool _setScale;
};

}  // namespace Base::SceneObjects
