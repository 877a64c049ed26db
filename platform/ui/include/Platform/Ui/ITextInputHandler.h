#pragma once

#include <string_view>

#include "Platform/Ui/EditKey.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// Typed text and editing keys while the object is selected (a text field).
class ITextInputHandler : public virtual IEventSystemHandler {
public:
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
};

}  // namespace Platform::Ui
