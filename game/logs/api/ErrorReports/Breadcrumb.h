#pragma once

#include <optional>
#include <string>

#include "base/results/UtcDateTime.h"
#include "game/logs/api/ErrorReports/BreadcrumbLevel.h"
#include "game/logs/api/ErrorReports/SentryTags.h"

namespace Game::Logs {

// One entry of the trail of recent lines attached to the next report.
struct Breadcrumb {
    std::string Message;
    BreadcrumbLevel Level = BreadcrumbLevel::Info;
    std::string Category;  // empty: none
    std::string Type;      // empty: none
    SentryTags Data;
    std::optional<Base::Results::UtcDateTime> Timestamp;  // stamped by the client when it is added, unless given
};

}  // namespace Game::Logs
