/*
 * Builds a one-line text form of an error report.
 */
#include "core/Logging/ErrorReports/SentryEvent.h"

namespace Runtime::Logging {

std::string SentryEvent::ToString() const {
    std::string text = "Sentry event " + EventId + " (" + ToWireName(Level) + "): ";
    // An exception takes precedence; Message is then left out.
    if (Exception) return text + Exception->Type + ": " + Exception->Value;
    return text + Message;
}

}  // namespace Runtime::Logging
