#pragma once

namespace Runtime::Config {

// When the tower refresh on regaining focus is switched off (flags, stored as a number).
enum class ApplicationFocusFlags : int { None = 0, DisableInTestingMode = 1, DisableInEditor = 2 };

constexpr ApplicationFocusFlags operator|(ApplicationFocusFlags a, ApplicationFocusFlags b) {
    return static_cast<ApplicationFocusFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(ApplicationFocusFlags flags, ApplicationFocusFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Runtime::Config
