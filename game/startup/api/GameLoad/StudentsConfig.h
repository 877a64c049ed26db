#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "Platform/Json/Nullable.h"

namespace Game::Startup {

// The students the game refuses to load (content/config/StudentsConfig.json).
struct StudentsConfig {
    // Null (no list) blocks nobody but a blank id.
    std::optional<std::vector<std::string>> BlockedStudentIds = std::vector<std::string>{};

    // A null, empty or blank id counts as blocked; otherwise an exact, case-sensitive match.
    bool IsStudentBlocked(const std::optional<std::string>& studentId) const;
};

KORVO_JSON_MEMBERS(StudentsConfig, Platform::Json::Member("BlockedStudentIds", &StudentsConfig::BlockedStudentIds))

// The environment rule shared by analytics and remote configuration.
struct GeneralAppConstants {
    static constexpr const char* ProductionEnvironmentName = "production";
    // Ordinal, ignoring case.
    static bool IsProductionEnvironment(const std::string& name);
};

}  // namespace Game::Startup
