#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// What the canvas groups on an object and above it add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Alpha, interactivity and ray blocking for a whole subtree. Groups combine down the
// tree (alpha multiplies, the flags must all allow) up to a group that ignores its
// parents. A change tells the UI behaviours below (OnCanvasGroupChanged).
class CanvasGroup : public UIBehaviour {
public:
    float GetAlpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool value);
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // The enabled groups of the object and its parents, combined.
    static CanvasGroupState Combined(const Engine::GameObject& gameObject);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifySubtree();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Platform::Ui
