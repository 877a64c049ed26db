#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// The base of the components that live on a canvas: it adds the UI's own call-backs to
// the engine's ones. The UI calls them on active and enabled behaviours only.
class UIBehaviour : public Engine::Component {
public:
    // Active in the hierarchy and enabled.
    bool IsActive() const { return IsActiveAndEnabled(); }
    // The object's UI rectangle, or null when it has none.
    RectTransform* GetRectTransform() const;

    // Called by the UI layer; public so that the layer's parts can reach every behaviour.
    // The object's rectangle changed its size (or pivot).
    virtual void OnRectTransformDimensionsChange() {}
    // A canvas group on the object or above it changed.
    virtual void OnCanvasGroupChanged() {}

    // What the raycaster and the renderer need to know of a behaviour, found once on
    // first use so that a walk over thousands of objects does not ask the type system
    // again each frame.
    enum Role : unsigned {
        RoleGraphic = 1,
        RoleCanvasGroup = 2,
        RoleRaycastFilter = 4,
        RoleCanvas = 8,
        RoleImage = 16,
        RoleRawImage = 32,
        RoleLabel = 64,
        RoleMask = 128,
        RoleRectMask = 256,
        RoleInputField = 512,
    };
    unsigned GetRoles() const;

    ~UIBehaviour() override;

protected:
    UIBehaviour();
    // Tells the UI's readers that something they draw or hit here changed.
    void MarkChanged() const;

private:
    mutable RectTransform* _rect = nullptr;
    mutable unsigned _rectEpoch = 0;
    mutable unsigned _roles = 0;
    mutable bool _rolesKnown = false;
};

}  // namespace Platform::Ui
