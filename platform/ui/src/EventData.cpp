#include "Platform/Ui/EventData.h"

#include "Platform/Ui/BaseRaycaster.h"

namespace Platform::Ui {

const ICanvasCamera* PointerEventData::GetPressEventCamera() const {
    const BaseRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->GetEventCamera() : nullptr;
}

const ICanvasCamera* PointerEventData::GetEnterEventCamera() const {
    const BaseRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->GetEventCamera() : nullptr;
}

}  // namespace Platform::Ui
