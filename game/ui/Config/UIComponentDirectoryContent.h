#pragma once

#include <memory>

#include "game/ui/api/Config/UIComponentDirectory.h"

namespace Game::UI {

// The shipped templates of the UI services.
class UIComponentDirectoryContent {
public:
    // The message box of the dialog queue (with the window animation) and the floating
    // text.
    static std::shared_ptr<UIComponentDirectory> Build();
};

}  // namespace Game::UI
