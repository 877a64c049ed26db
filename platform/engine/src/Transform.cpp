/*
 * Maintains the transform hierarchy: local position, rotation and scale are the stored truth, and
 * world values are caches worked out from the parent chain on demand. A change marks the caches of
 * the whole subtree stale and tells watchers, while version counters rise through the ancestors.
 * World setters convert to local values first. Child lists own the game objects, so changing
 * parents moves ownership from one list to another.
 */
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Lifecycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TransformWatcher.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

// A zero scale collapses an axis; reading a point back through it gives 0, not infinity.
float DivideOrZero(float value, float divisor) { return divisor == 0.0f ? 0.0f : value / divisor; }

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

}  // namespace

Transform::Transform() = default;
// Each Unwatch takes the head off the list, so the loop ends, and no watcher is left pointing at a
// destroyed transform.
Transform::~Transform() {
    while (_watchers) _watchers->Unwatch();
}

TransformWatcher::~TransformWatcher() { Unwatch(); }

// A watcher follows one transform at a time and links itself in at the head, so the newest watcher
// is told first.
void TransformWatcher::Watch(Transform& transform) {
    if (_transform == &transform) return;
    Unwatch();
    _transform = &transform;
    _next = transform._watchers;
    transform._watchers = this;
}

void TransformWatcher::Unwatch() {
    if (!_transform) return;
    // Walks the links themselves instead of the watchers, so removing the head needs no case of
    // its own.
    for (TransformWatcher** link = &_transform->_watchers; *link; link = &(*link)->_next) {
        if (*link == this) {
            *link = _next;
            break;
        }
    }
    _transform = nullptr;
    _next = nullptr;
}

void Transform::MarkChanged() {
    // If both caches are already stale, so are those of all descendants, because working out a
    // child's cache first refreshes the same cache in its parent. Stopping here makes repeated
    // changes cheap, and it means that watchers hear one call until a cache is worked out again.
    if (_worldChanged && _inverseChanged) return;
    _worldChanged = true;
    _inverseChanged = true;
    for (TransformWatcher* watcher = _watchers; watcher; watcher = watcher->_next) watcher->OnTransformChanged();
    for (const auto& child : _children) child->GetTransform().MarkChanged();
}

// Raises the version here and in each ancestor, so comparing one number at the root reveals a
// change anywhere below it.
void Transform::MarkSubtreeChanged() {
    for (Transform* current = this; current; current = current->_parent) ++current->_subtreeVersion;
}

void Transform::LocalValuesChanged() {
    MarkSubtreeChanged();
    MarkChanged();
}

void Transform::ChildrenChanged() {
    ++_childrenVersion;
    MarkSubtreeChanged();
}

// Brings the parent's world values up to date before using them. The lossy scale is a product axis
// by axis, which ignores rotation between the levels: a parent scale of (2, 1, 1) and a local
// scale of (3, 1, 1) give (6, 1, 1).
void Transform::UpdateWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        const Transform& parent = _parent->World();
        _localToWorld = MultiplyAffine(parent._localToWorld, local);
        _rotation = parent._rotation * _localRotation;
        _lossyScale = Vector3::Scale(parent._lossyScale, _localScale);
    } else {
        _localToWorld = local;
        _rotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldChanged = false;
}

const Matrix4x4& Transform::GetWorldToLocalMatrix() const {
    if (_inverseChanged) {
        const Matrix4x4 local = Matrix4x4::InverseTRS(_localPosition, _localRotation, _localScale);
        // The inverse of parent times local is the local inverse times the parent's inverse, hence
        // this order. It has a stale flag of its own, so transforms that are never asked for it do
        // not pay for it.
        _worldToLocal = _parent ? MultiplyAffine(local, _parent->GetWorldToLocalMatrix()) : local;
        _inverseChanged = false;
    }
    return _worldToLocal;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->GetRotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return GetLocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return GetWorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(GetRotation()) * worldDirection;
}

void Transform::Translate(Vector3 localTranslation) {
    SetPosition(GetPosition() + TransformDirection(localTranslation));
}

// Multiplying on the right turns about the transform's own axes, not those of its parent.
void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - GetPosition();
    // A target at the transform's own position gives no direction, so the rotation stays.
    if (direction.SqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// Refuses the change with a logged error before touching anything, so a failed call leaves the
// hierarchy as it was. A null parent makes the object a root of its current scene, and it joins
// its new siblings at the end.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& gameObject = GetGameObject();
    if (gameObject._destroying) {
        Log::Debug::LogError("Cannot change the parent of '" + gameObject.GetName() + "' while it is being destroyed",
                             &gameObject);
        return;
    }
    // IsChildOf counts the transform itself, so this refuses making an object its own parent as
    // well as creating a loop.
    if (parent && parent->IsChildOf(*this)) {
        Log::Debug::LogError("Cannot make '" + gameObject.GetName() + "' a child of '" + parent->GetName() +
                                 "', which is inside its own subtree",
                             &gameObject);
        return;
    }
    if (parent && parent->GetGameObject()._destroying) {
        Log::Debug::LogError("Cannot make '" + gameObject.GetName() + "' a child of '" + parent->GetName() +
                                 "' while that is being destroyed",
                             &gameObject);
        return;
    }
    // The world values have to be read while the old parent is still in place; afterwards they
    // would come from the new one.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();

    // Between the two lists this local pointer is the sole owner of the object.
    std::unique_ptr<GameObject> owned = Lifecycle::Detach(gameObject);
    _parent = parent;
    MarkChanged();
    Scene* scene = parent ? parent->GetGameObject()._scene : gameObject._scene;
    (parent ? parent->_children : scene->_roots).Add(std::move(owned));
    // Raises just this object's own version; ChildrenChanged then covers the new parent and its
    // ancestors, so they are not counted twice.
    ++_subtreeVersion;
    if (parent) parent->ChildrenChanged();
    if (scene != gameObject._scene) Lifecycle::SetScene(gameObject, scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
        // parent's scale is zero gets 0, so the old size is lost there.
        SetLocalScale(DivideOrZero(worldScale, parent ? parent->GetLossyScale() : Vector3::One()));
    }
    Lifecycle::RefreshSubtree(gameObject);
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* current = this; current; current = current->_parent) {
        if (current == &parent) return true;
    }
    return false;
}

Transform& Transform::GetRoot() {
    Transform* current = this;
    while (current->_parent) current = current->_parent;
    return *current;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Debug::LogError("Child index " + std::to_string(index) + " is out of range for '" + GetName() + "' (" +
                                 std::to_string(ChildCount()) + " children)",
                             this);
        return nullptr;
    }
    return &_children.At(static_cast<std::size_t>(index)).GetTransform();
}

// Follows one child name per segment, so "Arm/Hand" looks for Arm among the children and then for
// Hand below it. Each level takes the first child of that name and does not go back: if two are
// called Arm and only the second has a Hand, the result is null. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view pathWithSlashes) const {
    const Transform* current = this;
    if (pathWithSlashes.empty()) return const_cast<Transform*>(current);
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = pathWithSlashes.find('/', start);
        const std::string_view segment =
            pathWithSlashes.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->GetName() == segment) {
                next = &child->GetTransform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) return const_cast<Transform*>(current);
        start = slash + 1;
    }
}

int Transform::GetSiblingIndex() const {
    return static_cast<int>(Lifecycle::Siblings(GetGameObject()).IndexOf(GetGameObject()));
}

void Transform::SetSiblingIndex(int index) {
    SiblingList& siblings = Lifecycle::Siblings(GetGameObject());
    const int last = static_cast<int>(siblings.Count()) - 1;
    // Out-of-range requests go to the nearest end: with four siblings, -3 becomes 0 and INT_MAX
    // becomes 3.
    const int target = std::clamp(index, 0, std::max(last, 0));
    const int current = GetSiblingIndex();
    if (current == target) return;
    siblings.Move(static_cast<std::size_t>(current), static_cast<std::size_t>(target));
    if (_parent) _parent->ChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

}  // namespace Platform::Engine
