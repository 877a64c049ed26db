#pragma once

#include <optional>
#include <string>

#include "base/ids/Guid.h"

namespace Game::UI {

// What a toast reports; each kind has its own look.
enum class NotificationType : int { Success = 0, Error = 1, Warning = 2, Info = 3 };

// The enumerator's own name ("Success"); "Unknown" outside the four.
const char* ToString(NotificationType type);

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

// One toast as callers prepare it. A new message has a fresh id and shows its dismiss
// button; an empty title means no title line; without a lifetime the service gives it
// the default of its type.
struct NotificationMessage {
    Base::Ids::Guid Id = Base::Ids::Guid::NewGuid();
    NotificationType Type = NotificationType::Success;
    std::string Title;
    std::string Text;
    NotificationFlags Flags = NotificationFlags::ShowDismissButton;
    std::optional<float> Lifetime;

    // "NotificationMessage: <color=green>Success</color> - title - text", the colour
    // by type (white for anything but the first three).
    std::string ToString() const;
};

}  // namespace Game::UI
