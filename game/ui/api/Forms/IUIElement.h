#pragma once

#include "Platform/Ui/Fwd.h"

namespace Game::UI {

// A UI element with a layout of its own, which a list rebuilds after changing it.
class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual Platform::Ui::RectTransform& rectTransform() = 0;
    virtual void RebuildLayout() = 0;
};

}  // namespace Game::UI
