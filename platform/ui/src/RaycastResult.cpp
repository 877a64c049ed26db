#include "Platform/Ui/RaycastResult.h"

#include "Platform/Ui/BaseRaycaster.h"

namespace Platform::Ui {

bool RaycastResult::IsValid() const { return module.Get() != nullptr && gameObject.Get() != nullptr; }

}  // namespace Platform::Ui
