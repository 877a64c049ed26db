#pragma once

#include <string>

namespace Platform::Ui {

// The animator triggers a selectable sets per state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

}  // namespace Platform::Ui
