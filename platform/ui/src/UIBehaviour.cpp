#include "Platform/Ui/UIBehaviour.h"

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

RectTransform* UIBehaviour::GetRectTransform() const { return GetComponent<RectTransform>(); }

unsigned UIBehaviour::GetRoles() const {
    if (!_rolesKnown) {
        _roles = (dynamic_cast<const Graphic*>(this) ? RoleGraphic : 0u) |
                 (dynamic_cast<const CanvasGroup*>(this) ? RoleCanvasGroup : 0u) |
                 (dynamic_cast<const ICanvasRaycastFilter*>(this) ? RoleRaycastFilter : 0u) |
                 (dynamic_cast<const Canvas*>(this) ? RoleCanvas : 0u);
        _rolesKnown = true;
    }
    return _roles;
}

}  // namespace Platform::Ui
