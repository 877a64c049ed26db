#pragma once

#include "Platform/Ui/ILayoutController.h"

namespace Platform::Ui {

// A controller that places its children.
class ILayoutGroup : public ILayoutController {};

}  // namespace Platform::Ui
