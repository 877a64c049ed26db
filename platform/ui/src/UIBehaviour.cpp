/*
 * Ties the common base of UI components to the current UIRuntime, which hears of behaviours being
 * made, destroyed or changed. It also caches two answers that are costly to find, the rectangle on
 * the same object and the set of role bits. Without a runtime the notices are skipped and the
 * rectangle is looked up on each call.
 */
#include "Platform/Ui/UIBehaviour.h"

#include "Platform/Engine/Transform.h"

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

UIBehaviour::UIBehaviour() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->BehavioursChanged();
}

UIBehaviour::~UIBehaviour() {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->BehavioursChanged();
}

void UIBehaviour::MarkChanged() const {
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->MarkChanged(GetTransform());
}

// Kept until rectangles are made or destroyed somewhere.
RectTransform* UIBehaviour::GetRectTransform() const {
    const UIRuntime* runtime = UIRuntime::TryCurrent();
    const unsigned epoch = runtime ? runtime->RectStructureEpoch() : 0;
    // With 7 in _rectEpoch and 8 reported by the runtime, the component is searched for once more
    // and 8 is stored; a null result is cached too.
    if (!runtime || epoch != _rectEpoch) {
        _rect = GetComponent<RectTransform>();
        _rectEpoch = epoch;
    }
    return _rect;
}

unsigned UIBehaviour::GetRoles() const {
    // Worked out on first request and then kept for good, so it must not be asked for during
    // construction, when dynamic_cast does not yet see the derived type. An object of several of
    // these types carries several bits.
    if (!_rolesKnown) {
        _roles = (dynamic_cast<const Graphic*>(this) ? RoleGraphic : 0u) |
                 (dynamic_cast<const CanvasGroup*>(this) ? RoleCanvasGroup : 0u) |
                 (dynamic_cast<const ICanvasRaycastFilter*>(this) ? RoleRaycastFilter : 0u) |
                 (dynamic_cast<const Canvas*>(this) ? RoleCanvas : 0u) |
                 (dynamic_cast<const Image*>(this) ? RoleImage : 0u) |
                 (dynamic_cast<const RawImage*>(this) ? RoleRawImage : 0u) |
                 (dynamic_cast<const Label*>(this) ? RoleLabel : 0u) |
                 (dynamic_cast<const Mask*>(this) ? RoleMask : 0u) |
                 (dynamic_cast<const RectMask2D*>(this) ? RoleRectMask : 0u) |
                 (dynamic_cast<const InputField*>(this) ? RoleInputField : 0u);
        _rolesKnown = true;
    }
    return _roles;
}

}  // namespace Platform::Ui
