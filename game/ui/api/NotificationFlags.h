#pragma once

namespace Game::UI {

// How a notification toast behaves; All is both. ShowDismissButton shows the toast's
// close button; AutoDismiss makes it fade out and close once its lifetime has run out.
enum class NotificationFlags : int { None = 0, ShowDismissButton = 2, AutoDismiss = 4, All = 6 };

constexpr NotificationFlags operator|(NotificationFlags a, NotificationFlags b) {
    return static_cast<NotificationFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(NotificationFlags flags, NotificationFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag) &&
           flag != NotificationFlags::None;
}

}  // namespace Game::UI
