/*
 * Maps breadcrumb levels to the names used in reports.
 */
#include "game/logs/api/ErrorReports/BreadcrumbLevel.h"

namespace Game::Logs {

const char* ToWireName(BreadcrumbLevel level) {
    switch (level) {
        case BreadcrumbLevel::Debug: return "debug";
        case BreadcrumbLevel::Info: return "info";
        case BreadcrumbLevel::Warning: return "warning";
        case BreadcrumbLevel::Error: return "error";
        case BreadcrumbLevel::Critical: return "fatal";
    }
    // A value outside the enum, such as one cast from an integer, gets the lowest level.
    return "debug";
}

}  // namespace Game::Logs
