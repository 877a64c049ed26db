/*
 * Combines the alpha, interactable and raycast settings of the groups on an object and its
 * ancestors, and tells the UI behaviours below a group when its part changes. Setters leave early
 * when the value is the same, because each notice walks the whole subtree.
 */
#include "Platform/Ui/CanvasGroup.h"

#include <functional>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 sends no notice.
    const float clamped = Engine::Mathf::Clamp01(alpha);
    if (_alpha == clamped) return;
    _alpha = clamped;
    NotifySubtree();
}

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    NotifySubtree();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (_blocksRaycasts == value) return;
    _blocksRaycasts = value;
    NotifySubtree();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    NotifySubtree();
}

void CanvasGroup::OnEnable() { NotifySubtree(); }
void CanvasGroup::OnDisable() { NotifySubtree(); }

// Alphas multiply and the flags must all agree: groups of 0.5 and 0.5 give 0.25, and a single
// group that is not interactable makes the result so. Without any enabled group the default state
// comes back.
CanvasGroupState CanvasGroup::Combined(const Engine::GameObject& gameObject) {
    CanvasGroupState state;
    for (const Engine::Transform* current = &gameObject.GetTransform(); current; current = current->GetParent()) {
        bool stop = false;
        for (const auto& component : current->GetGameObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled()) continue;
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
            // Acted on only after the loop, so that other groups on this same object still count,
            // whatever the component order.
            if (group->_ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return state;
}

// Behaviours may change the tree when told, so they are collected first and each is
// checked to be alive before it is called.
void CanvasGroup::NotifySubtree() {
    MarkChanged();
    if (!GetGameObject().IsActiveInHierarchy()) return;
    std::vector<Engine::ObjectHandle<UIBehaviour>> behaviours;
    GetGameObject().VisitComponentsInChildren(false, [&behaviours](Engine::Component& component) {
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(&component)) behaviours.emplace_back(behaviour);
        return true;
    });
    for (const auto& handle : behaviours) {
        UIBehaviour* behaviour = handle.Get();
        if (!behaviour || !behaviour->IsActive()) continue;
        // An exception from one behaviour is logged here, so the remaining ones still get their
        // notice.
        try {
            behaviour->OnCanvasGroupChanged();
        } catch (...) {
            Log::Debug::LogException(std::current_exception(), behaviour);
        }
    }
}

}  // namespace Platform::Ui
