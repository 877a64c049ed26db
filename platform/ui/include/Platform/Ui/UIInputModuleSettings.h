#pragma once

namespace Platform::Ui {

// Timings of the UI input module.
struct UIInputModuleSettings {
    // A second press on the same object within this many seconds (unscaled time)
    // counts up clickCount (a double click).
    double MultiClickSeconds = 0.3;
};

}  // namespace Platform::Ui
