#pragma once

#include "Platform/Ui/ILayoutController.h"

namespace Platform::Ui {

// A controller that sizes its own rectangle; it runs before the object's groups.
class ILayoutSelfController : public ILayoutController {};

}  // namespace Platform::Ui
