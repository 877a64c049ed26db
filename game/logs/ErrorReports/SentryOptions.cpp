/*
 * Turns the text of the options asset into a checked value, and works out the local report path by
 * joining paths alone, without touching the disk.
 */
#include "game/logs/ErrorReports/SentryOptions.h"

#include <filesystem>

namespace Game::Logs {

Platform::Json::ParseResult<SentryOptions> SentryOptions::Parse(std::string_view json) {
    auto parsed = Platform::Json::Parse<SentryOptions>(json);
    if (!parsed) return Platform::Json::ParseResult<SentryOptions>::Fail("SentryOptions: " + parsed.Error());
    // Runs only once the JSON itself has parsed; zero passes, -1 does not.
    if (parsed.Value().MaxBreadcrumbs < 0) {
        return Platform::Json::ParseResult<SentryOptions>::Fail("SentryOptions: MaxBreadcrumbs must not be negative");
    }
    return parsed;
}

std::string SentryOptions::ResolveReportFilePath(const std::string& persistentDataPath) const {
    const std::filesystem::path folder(persistentDataPath);
    if (ReportFilePath.empty()) return (folder / DefaultReportFileName).string();
    const std::filesystem::path configured(ReportFilePath);
    if (configured.is_absolute()) return configured.string();
    // With the folder "/data", "logs/r.jsonl" becomes "/data/logs/r.jsonl".
    return (folder / configured).string();
}

}  // namespace Game::Logs
