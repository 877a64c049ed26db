#include "Platform/Ui/RectTransform.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Kept values are compared exactly: the engine's == on vectors is approximate, and a
// change below its tolerance must still reach the children.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

RectTransform::RectTransform() : _runtime(UIRuntime::TryCurrent()) {
    if (_runtime) _runtime->RectStructureChanged();
}

RectTransform::~RectTransform() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) {
        runtime->RectStructureChanged();
        runtime->Untrack(*this);
    }
}

void RectTransform::Awake() {
    if (_runtime) _runtime->Track(*this);
}

const std::vector<RectTransform::BehaviourEntry>& RectTransform::Behaviours() const {
    const unsigned epoch = _runtime ? _runtime->BehaviourEpoch() : 0;
    if (_behaviourEpoch != epoch || !_runtime) {
        _behaviours.clear();
        for (const auto& component : GetGameObject().Components()) {
            auto* behaviour = dynamic_cast<UIBehaviour*>(component.get());
            if (!behaviour) continue;
            const unsigned roles = behaviour->GetRoles();
            const auto* filter = (roles & UIBehaviour::RoleRaycastFilter)
                                     ? dynamic_cast<const ICanvasRaycastFilter*>(behaviour)
                                     : nullptr;
            _behaviours.push_back({behaviour, roles, filter});
        }
        _behaviourEpoch = epoch;
    }
    return _behaviours;
}

void RectTransform::Sync() const {
    Engine::Transform& transform = GetTransform();
    Engine::Transform* parent = transform.GetParent();
    const unsigned epoch = _runtime ? _runtime->RectStructureEpoch() : 0;
    bool moved = false;
    if (parent != _seenParent || epoch != _seenEpoch) {
        RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        moved = parent != _seenParent || parentRect != _parentRect;
        _seenParent = parent;
        _parentRect = parentRect;
        _seenEpoch = epoch;
    }
    Vector2 parentSize;
    Vector2 parentMin;
    unsigned parentVersion = 0;
    if (_parentRect) {
        _parentRect->Sync();
        parentSize = _parentRect->_size;
        parentMin = -Vector2::Scale(_parentRect->_keptPivot, parentSize);
        parentVersion = _parentRect->_version;
    }
    if (!_stale && !moved && parentVersion == _seenParentVersion) return;
    _seenParentVersion = parentVersion;

    const Vector2 span = _anchorMax - _anchorMin;
    const Vector2 size = _sizeDelta + Vector2::Scale(span, parentSize);
    const Vector2 reference = parentMin + Vector2::Scale(_anchorMin + Vector2::Scale(span, _pivot), parentSize);
    // A new parent: the Transform already placed the object; its anchoredPosition is
    // read from there. Otherwise the object keeps its anchoredPosition and moves.
    if (!moved && !Same(reference, _anchorReference)) {
        const Vector3 local = transform.GetLocalPosition();
        transform.SetLocalPosition(
            {local.x + reference.x - _anchorReference.x, local.y + reference.y - _anchorReference.y, local.z});
    }
    _anchorReference = reference;
    if (!Same(size, _size) || !Same(_pivot, _keptPivot)) {
        _size = size;
        _keptPivot = _pivot;
        ++_version;
        transform.MarkSubtreeChanged();
        if (_runtime) {
            _runtime->MarkChanged(transform);
            _runtime->QueueDimensionsChanged(const_cast<RectTransform&>(*this));
        }
    }
    _stale = false;
}

void RectTransform::AfterChange(unsigned versionBefore) {
    // The anchors, pivot and size are placement values the Transform does not hold.
    GetTransform().MarkSubtreeChanged();
    Sync();
    if (_version != versionBefore) PropagateToChildren();
    if (_runtime) _runtime->FlushDimensionsChanged();
}

// inputs: this rectangle's new size; output: every descendant rectangle that depends on
// it recomputed, so their size-changed call-backs run with this change.
void RectTransform::PropagateToChildren() {
    Engine::Transform& transform = GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Engine::Transform* child = transform.GetChild(index);
        auto* rect = child ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const unsigned before = rect->_version;
        rect->Sync();
        if (rect->_version != before) rect->PropagateToChildren();
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Sync();
    if (Same(value, _anchorMin)) return;
    const unsigned before = _version;
    _anchorMin = value;
    _stale = true;
    AfterChange(before);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Sync();
    if (Same(value, _anchorMax)) return;
    const unsigned before = _version;
    _anchorMax = value;
    _stale = true;
    AfterChange(before);
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    if (Same(value, _pivot)) return;
    const unsigned before = _version;
    _pivot = value;
    _stale = true;
    AfterChange(before);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    if (Same(value, _sizeDelta)) return;
    const unsigned before = _version;
    _sizeDelta = value;
    _stale = true;
    AfterChange(before);
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Sync();
    const Vector3 local = GetTransform().GetLocalPosition();
    return {local.x - _anchorReference.x, local.y - _anchorReference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    Engine::Transform& transform = GetTransform();
    const Vector3 local = transform.GetLocalPosition();
    const Vector3 placed{_anchorReference.x + value.x, _anchorReference.y + value.y, local.z};
    if (placed.x == local.x && placed.y == local.y) return;
    transform.SetLocalPosition(placed);
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
    const Vector2 position = GetAnchoredPosition();
    return {position.x, position.y, GetTransform().GetLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition({value.x, value.y});
    Engine::Transform& transform = GetTransform();
    const Vector3 local = transform.GetLocalPosition();
    if (local.z != value.z) transform.SetLocalPosition({local.x, local.y, value.z});
}

Vector2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - GetOffsetMin();
    const Vector2 position = GetAnchoredPosition();
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(position + Vector2::Scale(offset, Vector2::One() - _pivot));
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - GetOffsetMax();
    const Vector2 position = GetAnchoredPosition();
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(position + Vector2::Scale(offset, _pivot));
}

Engine::Rect RectTransform::GetRect() const {
    Sync();
    return {-_keptPivot.x * _size.x, -_keptPivot.y * _size.y, _size.x, _size.y};
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Engine::Rect rect = GetRect();
    corners[0] = {rect.xMin(), rect.yMin(), 0.0f};
    corners[1] = {rect.xMin(), rect.yMax(), 0.0f};
    corners[2] = {rect.xMax(), rect.yMax(), 0.0f};
    corners[3] = {rect.xMax(), rect.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Engine::Matrix4x4& toWorld = GetTransform().GetLocalToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    RectTransform* parent = GetParentRect();
    const float parentSize = parent ? parent->GetSize()[index] : 0.0f;
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[index] = size - parentSize * (_anchorMax[index] - _anchorMin[index]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchorValue = end ? 1.0f : 0.0f;
    Vector2 anchor = _anchorMin;
    anchor[axis] = anchorValue;
    SetAnchorMin(anchor);
    anchor = _anchorMax;
    anchor[axis] = anchorValue;
    SetAnchorMax(anchor);
    Vector2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = size;
    SetSizeDelta(sizeDelta);
    Vector2 position = GetAnchoredPosition();
    position[axis] = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchoredPosition(position);
}

RectTransform* RectTransform::GetParentRect() const {
    Sync();
    return _parentRect;
}

void RectTransform::SetAsLastSibling() { GetTransform().SetAsLastSibling(); }
void RectTransform::SetAsFirstSibling() { GetTransform().SetAsFirstSibling(); }
void RectTransform::SetSiblingIndex(int index) { GetTransform().SetSiblingIndex(index); }
int RectTransform::GetSiblingIndex() const { return GetTransform().GetSiblingIndex(); }

}  // namespace Platform::Ui
