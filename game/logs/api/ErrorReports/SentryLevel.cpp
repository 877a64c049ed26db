/*
 * Maps report levels to their wire names.
 */
#include "game/logs/api/ErrorReports/SentryLevel.h"

namespace Game::Logs {

const char* ToWireName(SentryLevel level) {
    switch (level) {
        case SentryLevel::Debug: return "debug";
        case SentryLevel::Info: return "info";
        case SentryLevel::Warning: return "warning";
        case SentryLevel::Error: return "error";
        case SentryLevel::Fatal: return "fatal";
    }
    // Out-of-range values become "error", matching the default level of a SentryEvent.
    return "error";
}

}  // namespace Game::Logs
