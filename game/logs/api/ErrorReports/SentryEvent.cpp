#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

std::string SentryEvent::ToString() const {
    std::string text = KeptIn.empty()
                           ? "Sentry event " + EventId + " (" + ToWireName(Level) + "): "
                           : "Error report " + EventId + " (" + ToWireName(Level) + ") kept in " + KeptIn + ": ";
    if (Exception) return text + Exception->Type + ": " + Exception->Value;
    return text + Message;
}

}  // namespace Game::Logs
