/*
 * Names a toast kind with a string literal that callers must not free; a value cast from an
 * integer such as 7 matches no case and gives "Unknown".
 */
#include "game/ui/api/NotificationType.h"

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

}  // namespace Game::UI
