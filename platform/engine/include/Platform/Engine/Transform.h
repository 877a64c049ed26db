#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/SiblingList.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
// Every game object has exactly one, its first component; it owns the child objects.
// World values are kept, computed from the parent's on the first read after a change:
// a change of the local values or of the parent marks the subtree below as changed, so
// a read is a load while nothing above moved.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        LocalValuesChanged();
    }
    Vector3 GetPosition() const { return World()._localToWorld.GetPosition(); }
    void SetPosition(Vector3 position);

    Quaternion GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        LocalValuesChanged();
    }
    Quaternion GetRotation() const { return World()._rotation; }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 GetLocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        LocalValuesChanged();
    }
    // The product of the scales up the chain (ignores the skew a rotated parent with a
    // non-uniform scale would add).
    Vector3 GetLossyScale() const { return World()._lossyScale; }

    // Local space to world space (scale, rotation and position of each level, the
    // parent's last), as a renderer draws the object.
    const Matrix4x4& GetLocalToWorldMatrix() const { return World()._localToWorld; }
    // World space to local space; an axis of scale 0 anywhere up the chain reads as 0.
    const Matrix4x4& GetWorldToLocalMatrix() const;

    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return GetRotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Moves along the object's own axes.
    void Translate(Vector3 localTranslation);
    // Turns about the object's own axes by Euler angles in degrees.
    void Rotate(Vector3 eulerDegrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

    Transform* GetParent() const { return _parent; }
    // With worldPositionStays the world position, rotation and scale are kept; else the
    // local values are. The object becomes the last child (or the last root of the
    // parent's scene); a parent in another scene moves the subtree to that scene.
    // Refused (logged) for a parent inside the object's own subtree and while the
    // object or the parent is being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& parent) const;
    Transform& GetRoot();

    int ChildCount() const { return static_cast<int>(_children.Count()); }
    // Null (logged) for an index out of range.
    Transform* GetChild(int index) const;
    // Direct children by name, "a/b" walks down; the first match at each level; an
    // empty path is this transform.
    Transform* Find(std::string_view pathWithSlashes) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Versions for a reader that keeps results made from a whole part of the hierarchy
    // (a layout of the children, a UI tree's drawing or ray cast): while the one it kept
    // is unchanged, nothing the version covers changed, so checking costs one load.
    // Where a TransformWatcher is told of a world pose change pushed down the subtree,
    // these are pulled by the reader and bumped up the chain of parents at each change.
    //
    // The children version changes when a child is added, removed (destroyed or moved
    // to another parent), moved to another place among the siblings, or activated or
    // deactivated.
    unsigned GetChildrenVersion() const { return _childrenVersion; }
    // The subtree version changes with the children version of this transform or of any
    // below it; with the local position, rotation or scale of this transform or of any
    // below it; when this object is activated, deactivated or given another parent; and
    // when a layer's own placement values below it change (MarkSubtreeChanged).
    unsigned GetSubtreeVersion() const { return _subtreeVersion; }
    // For a layer that keeps placement values of its own beside the transform's (a
    // rectangle's anchors, pivot and size): bumps the subtree version of this transform
    // and of every transform above it.
    void MarkSubtreeChanged();

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    friend class TransformWatcher;

    // A local value changed: the subtree versions up the chain and the kept world values
    // below.
    void LocalValuesChanged();
    // A child came, went, moved among the siblings or was (de)activated.
    void ChildrenChanged();

    // Marks this transform and its subtree as changed. A changed transform's subtree
    // is all changed (a kept value is computed only after its parent's), so the walk
    // stops at the first transform already marked. Each newly marked transform tells
    // its watchers.
    void MarkChanged();
    const Transform& World() const {
        if (_worldChanged) UpdateWorld();
        return *this;
    }
    void UpdateWorld() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    SiblingList _children;

    // Kept world values, valid while the marks are clear; the inverse has its own mark
    // because few readers need it.
    mutable Matrix4x4 _localToWorld;
    mutable Matrix4x4 _worldToLocal;
    mutable Quaternion _rotation;
    mutable Vector3 _lossyScale = Vector3::One();
    mutable bool _worldChanged = true;
    mutable bool _inverseChanged = true;
    // Linked through the watchers (TransformWatcher).
    TransformWatcher* _watchers = nullptr;
    unsigned _childrenVersion = 0;
    unsigned _subtreeVersion = 0;
};

}  // namespace Platform::Engine
