#include "Platform/Ui/LayoutGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

namespace {

bool IgnoresLayout(const RectTransform& rect) {
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer && component->IsActiveAndEnabled() && ignorer->GetIgnoreLayout()) return true;
    }
    return false;
}

}  // namespace

// A group freed without its OnDisable (its object dropped without the callbacks) must
// not stay in the UI pass's list.
LayoutGroup::~LayoutGroup() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->Unregister(*this);
}

RectTransform& LayoutGroup::OwnRect() const { return *GetRectTransform(); }

void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    if (!GetRectTransform()) GetGameObject().AddComponent<RectTransform>();
    UIRuntime::Current().Register(*this);
    _signature = ChildrenSignature();
    _childrenVersion = GetTransform().GetChildrenVersion();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->Unregister(*this);
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A group inside another group is sized by it; only a root reacts, or the two
    // would mark each other for ever.
    RectTransform* parent = GetRectTransform() ? GetRectTransform()->GetParentRect() : nullptr;
    if (parent) {
        for (const auto& component : parent->GetGameObject().Components()) {
            if (dynamic_cast<ILayoutGroup*>(component.get()) && component->IsActiveAndEnabled()) return;
        }
    }
    SetDirty();
}

std::vector<int> LayoutGroup::ChildrenSignature() const {
    std::vector<int> signature;
    const Engine::Transform& transform = GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Engine::Transform* child = transform.GetChild(index);
        // Ignoring layout and gaining a rectangle mark the layout themselves.
        if (child && child->GetGameObject().IsActiveSelf()) signature.push_back(child->GetInstanceID());
    }
    return signature;
}

bool LayoutGroup::SignatureMatches() const {
    const Engine::Transform& transform = GetTransform();
    std::size_t matched = 0;
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Engine::Transform* child = transform.GetChild(index);
        if (!child || !child->GetGameObject().IsActiveSelf()) continue;
        if (matched >= _signature.size() || _signature[matched] != child->GetInstanceID()) return false;
        ++matched;
    }
    return matched == _signature.size();
}

// Every frame for every enabled group: a load while the transform's children version
// stands; else compares in place, making nothing.
bool LayoutGroup::CheckChildren() {
    const unsigned version = GetTransform().GetChildrenVersion();
    if (version == _childrenVersion || !IsActive()) return false;
    _childrenVersion = version;
    if (SignatureMatches()) return false;
    _signature = ChildrenSignature();
    SetDirty();
    return true;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    const Engine::Transform& transform = GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        Engine::Transform* child = transform.GetChild(index);
        if (!child || !child->GetGameObject().IsActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && !IgnoresLayout(*rect)) _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = OwnRect().GetRect().Size()[axis];
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float position, float scaleFactor) {
    SetChildAlongAxis(rect, axis, position, rect.GetSizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float position, float size, float scaleFactor) {
    rect.SetAnchorMin(Engine::Vector2::Up());
    rect.SetAnchorMax(Engine::Vector2::Up());
    Engine::Vector2 sizeDelta = rect.GetSizeDelta();
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    Engine::Vector2 anchored = rect.GetAnchoredPosition();
    const float pivot = rect.GetPivot()[axis];
    anchored[axis] =
        axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    rect.SetAnchoredPosition(anchored);
}

}  // namespace Platform::Ui
