/*
 * Writes reports and feedback to a local file, one JSON text per line. Both senders build the
 * whole line first and pass it to AppendLine, which opens the file anew each time and appends
 * under a mutex, so that lines from different threads do not mix. A failed write ends in a
 * warning.
 */
#include "game/logs/ErrorReports/FileReportTransport.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "game/logs/ErrorReports/SentryEventSerializer.h"

namespace Game::Logs {

FileReportTransport::FileReportTransport(std::string path) : _path(std::move(path)) {}

void FileReportTransport::SendEvent(const SentryEvent& event) {
    AppendLine(SentryEventSerializer::Dump(SentryEventSerializer::ToJson(event)));
}

void FileReportTransport::SendUserFeedback(const UserFeedback& feedback) {
    nlohmann::ordered_json line;
    // Set first so that it leads the line, as ordered_json keeps insertion order. Event lines have
    // no such top-level key, which tells the two kinds apart.
    line["type"] = "user_report";
    const nlohmann::ordered_json payload = SentryEventSerializer::ToJson(feedback);
    for (const auto& [key, value] : payload.items()) line[key] = value;
    AppendLine(SentryEventSerializer::Dump(line));
}

void FileReportTransport::AppendLine(const std::string& line) {
    std::lock_guard lock(_mutex);
    const std::filesystem::path path(_path);
    std::error_code error;
    // A bare file name has no parent, so no folder is made and the error stays clear.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Platform::Log::Debug::LogWarning(
            fmt::format("Error report not written: cannot create the folder of {}: {}", _path, error.message()));
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line << '\n';
    file.flush();
    // Tested after the flush, so that one check covers a failed open, write or flush.
    if (!file) Platform::Log::Debug::LogWarning(fmt::format("Error report not written to {}", _path));
}

}  // namespace Game::Logs
