#pragma once

#include <string>
#include <string_view>

#include "Platform/Json/Members.h"
#include "Platform/Json/ParseResult.h"

namespace Game::Logs {

// The error-reporting client's options asset (content/config/SentryOptions.json). A
// member the file leaves out keeps the default below.
struct SentryOptions {
    // The service's own default: enough of the trail to see the seconds before a failure,
    // while a report with every crumb filled stays far below the service's size limit.
    static constexpr int DefaultMaxBreadcrumbs = 100;
    static constexpr const char* DefaultReportFileName = "ErrorReports.jsonl";
    static constexpr const char* DefaultEnvironment = "production";

    // "https://<publicKey>@<host>/<projectId>": reports go to that service. Empty: they are
    // appended to the local report file. The key is a secret: it is never logged.
    std::string Dsn;
    std::string Environment = DefaultEnvironment;
    std::string Release;  // empty: not sent
    // Whether the editor's handler reports at all.
    bool CaptureInEditor = false;
    // The local report file: empty is DefaultReportFileName in the persistent data folder;
    // a relative path is taken from that folder.
    std::string ReportFilePath;
    int MaxBreadcrumbs = DefaultMaxBreadcrumbs;

    // Reads the asset; a malformed file, a member of the wrong type or a negative
    // MaxBreadcrumbs is an error with its text.
    static Platform::Json::ParseResult<SentryOptions> Parse(std::string_view json);

    std::string ResolveReportFilePath(const std::string& persistentDataPath) const;
};

KORVO_JSON_MEMBERS(SentryOptions, Platform::Json::Member("Dsn", &SentryOptions::Dsn),
                   Platform::Json::Member("Environment", &SentryOptions::Environment),
                   Platform::Json::Member("Release", &SentryOptions::Release),
                   Platform::Json::Member("CaptureInEditor", &SentryOptions::CaptureInEditor),
                   Platform::Json::Member("ReportFilePath", &SentryOptions::ReportFilePath),
                   Platform::Json::Member("MaxBreadcrumbs", &SentryOptions::MaxBreadcrumbs))

}  // namespace Game::Logs
