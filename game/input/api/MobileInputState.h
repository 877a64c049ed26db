#pragma once

namespace Game::Input {

// Whether on-screen controls drive the character (Enabled) and whether they are shown
// (Visible). The input manager produces None, Enabled and Enabled | Visible only.
enum class MobileInputState : int { None = 0, Enabled = 1, Visible = 2 };

constexpr MobileInputState operator|(MobileInputState a, MobileInputState b) {
    return static_cast<MobileInputState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr MobileInputState operator&(MobileInputState a, MobileInputState b) {
    return static_cast<MobileInputState>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool HasFlag(MobileInputState state, MobileInputState flag) { return (state & flag) == flag; }

}  // namespace Game::Input
