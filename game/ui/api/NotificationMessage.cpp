#include "game/ui/api/NotificationMessage.h"

namespace Game::UI {

std::string NotificationMessage::ToString() const {
    const char* colour = "white";
    if (Type == NotificationType::Success) colour = "green";
    if (Type == NotificationType::Error) colour = "red";
    if (Type == NotificationType::Warning) colour = "yellow";
    return std::string("NotificationMessage: <color=") + colour + ">" + UI::ToString(Type) + "</color> - " +
           Title + " - " + Text;
}

}  // namespace Game::UI
