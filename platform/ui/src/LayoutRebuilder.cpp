#include "Platform/Ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

namespace {

template <class T>
std::vector<T*> Enabled(const RectTransform& rect) {
    std::vector<T*> found;
    for (const auto& component : rect.GetGameObject().Components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsActiveAndEnabled())
            found.push_back(match);
    }
    return found;
}

RectTransform* ChildRect(const RectTransform& rect, int index) {
    Engine::Transform* child = rect.GetTransform().GetChild(index);
    return child && child->GetGameObject().IsActiveInHierarchy() ? child->GetComponent<RectTransform>() : nullptr;
}

// Sizes: children first, so a parent reads its children's fresh values.
void PerformLayoutCalculation(RectTransform& rect, const std::function<void(ILayoutElement&)>& action) {
    const auto elements = Enabled<ILayoutElement>(rect);
    if (elements.empty() && Enabled<ILayoutGroup>(rect).empty()) return;
    for (int index = 0; index < rect.GetTransform().ChildCount(); ++index) {
        if (RectTransform* child = ChildRect(rect, index)) PerformLayoutCalculation(*child, action);
    }
    for (ILayoutElement* element : elements) action(*element);
}

// Placement: parents first; on one object the self-sizing controllers before the groups.
void PerformLayoutControl(RectTransform& rect, const std::function<void(ILayoutController&)>& action) {
    const auto controllers = Enabled<ILayoutController>(rect);
    if (controllers.empty()) return;
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller)) action(*controller);
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(controller)) action(*controller);
    }
    for (int index = 0; index < rect.GetTransform().ChildCount(); ++index) {
        if (RectTransform* child = ChildRect(rect, index)) PerformLayoutControl(*child, action);
    }
}

bool HasEnabledGroup(const RectTransform& rect) { return !Enabled<ILayoutGroup>(rect).empty(); }
bool HasEnabledController(const RectTransform& rect) { return !Enabled<ILayoutController>(rect).empty(); }

void CollectLayoutRects(RectTransform& rect, std::vector<Engine::ObjectHandle<RectTransform>>& out) {
    for (int index = 0; index < rect.GetTransform().ChildCount(); ++index) {
        if (RectTransform* child = ChildRect(rect, index)) CollectLayoutRects(*child, out);
    }
    if (HasEnabledController(rect)) out.emplace_back(&rect);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!rect.GetGameObject().IsActiveInHierarchy()) return;
    UIRuntime* runtime = UIRuntime::TryCurrent();
    if (!runtime) return;
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.GetParentRect(); parent && HasEnabledGroup(*parent);
         parent = parent->GetParentRect()) {
        root = parent;
    }
    if (root == &rect && !HasEnabledController(rect)) return;
    runtime->MarkLayoutRootForRebuild(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Engine::ObjectHandle<RectTransform> handle(&rect);
    try {
        PerformLayoutCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
        if (!handle.Get()) return;
        PerformLayoutControl(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
        if (!handle.Get()) return;
        PerformLayoutCalculation(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
        if (!handle.Get()) return;
        PerformLayoutControl(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
    } catch (...) {
        Log::Debug::LogException(std::current_exception(), handle.Get());
    }
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->FlushDimensionsChanged();
}

void LayoutRebuilder::ForceRebuildLayoutImmediateRecursive(RectTransform& rect) {
    std::vector<Engine::ObjectHandle<RectTransform>> rects;
    CollectLayoutRects(rect, rects);
    for (const auto& handle : rects) {
        if (RectTransform* each = handle.Get()) ForceRebuildLayoutImmediate(*each);
    }
    if (!rects.empty() && rects.back().Refers(&rect)) return;
    ForceRebuildLayoutImmediate(rect);
}

}  // namespace Platform::Ui
