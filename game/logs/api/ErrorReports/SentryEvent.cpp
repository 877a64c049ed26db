/*
 * Gives levels their wire names and builds the console line for a report, which BaseLogHandler
 * prints before deciding whether the report may go out.
 */
#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

const char* ToWireName(BreadcrumbLevel level) {
    switch (level) {
        case BreadcrumbLevel::Debug:
            return "debug";
        case BreadcrumbLevel::Info:
            return "info";
        case BreadcrumbLevel::Warning:
            return "warning";
        case BreadcrumbLevel::Error:
            return "error";
        case BreadcrumbLevel::Critical:
            return "fatal";
    }
    return "debug";
}

const char* ToWireName(SentryLevel level) {
    switch (level) {
        case SentryLevel::Debug:
            return "debug";
        case SentryLevel::Info:
            return "info";
        case SentryLevel::Warning:
            return "warning";
        case SentryLevel::Error:
            return "error";
        case SentryLevel::Fatal:
            return "fatal";
    }
    // An unknown report level counts as an error, whereas an unknown breadcrumb level counts as
    // debug.
    return "error";
}

std::string SentryEvent::ToString() const {
    std::string text = KeptIn.empty()
                           ? "Sentry event " + EventId + " (" + ToWireName(Level) + "): "
                           : "Error report " + EventId + " (" + ToWireName(Level) + ") kept in " + KeptIn + ": ";
    // The exception wins over Message when both are set. Id "ab", level Error, KeptIn "r.jsonl"
    // and exception {"E", "x"} give "Error report ab (error) kept in r.jsonl: E: x".
    if (Exception) return text + Exception->Type + ": " + Exception->Value;
    return text + Message;
}

}  // namespace Game::Logs
