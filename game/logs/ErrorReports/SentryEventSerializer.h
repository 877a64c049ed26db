#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

// The wire form of reports and feedback (docs/wire/error-reports.md).
class SentryEventSerializer {
public:
    static constexpr const char* SdkName = "korvo.error-reports";
    static constexpr const char* SdkVersion = "1.0.0";
    static constexpr const char* PlatformName = "native";

    static nlohmann::ordered_json ToJson(const SentryEvent& event);
    static nlohmann::ordered_json ToJson(const UserFeedback& feedback);

    // JSON text on one line; bytes that are not UTF-8 (log lines may carry any) are
    // replaced rather than failing the report.
    static std::string Dump(const nlohmann::ordered_json& json);
};

}  // namespace Game::Logs
