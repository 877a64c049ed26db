#pragma once

#include <optional>
#include <string>

#include "base/ids/Guid.h"
#include "game/ui/api/NotificationFlags.h"
#include "game/ui/api/NotificationType.h"

namespace Game::UI {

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
