/*
 * Gives toast kinds their names and formats a whole message as one line with colour markup.
 */
#include "game/ui/api/NotificationMessage.h"

namespace Game::UI {

const char* ToString(NotificationType type) {
    switch (type) {
        case NotificationType::Success:
            return "Success";
        case NotificationType::Error:
            return "Error";
        case NotificationType::Warning:
            return "Warning";
        case NotificationType::Info:
            return "Info";
    }
    return "Unknown";
}

std::string NotificationMessage::ToString() const {
    // White remains for Info and for values outside the enum.
    const char* colour = "white";
    if (Type == NotificationType::Success) colour = "green";
    if (Type == NotificationType::Error) colour = "red";
    if (Type == NotificationType::Warning) colour = "yellow";
    // The UI:: qualifier is needed: inside this method the member ToString hides the free function
    // of the same name.
    return std::string("NotificationMessage: <color=") + colour + ">" + UI::ToString(Type) + "</color> - " + Title +
           " - " + Text;
}

}  // namespace Game::UI
