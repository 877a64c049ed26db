/*
 * Decides where reports go by testing the options in turn. An empty address, one that does not
 * parse and a missing HTTP client each lead to the local file, and only a setup that passes all
 * three tests gets the service transport.
 */
#include "game/logs/ErrorReports/ErrorReportTransportFactory.h"

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "game/logs/ErrorReports/FileReportTransport.h"
#include "game/logs/ErrorReports/HttpReportTransport.h"
#include "game/logs/ErrorReports/SentryDsn.h"

namespace Game::Logs {

std::unique_ptr<IErrorReportTransport> ErrorReportTransportFactory::Create(
    const SentryOptions& options, const std::string& persistentDataPath,
    std::shared_ptr<Platform::Http::IHttpClient> http) {
    const std::string filePath = options.ResolveReportFilePath(persistentDataPath);
    // Having no address is an ordinary setup, so this choice is made without the warning that the
    // two fallbacks below give.
    if (options.Dsn.empty()) return std::make_unique<FileReportTransport>(filePath);

    std::optional<SentryDsn> dsn = SentryDsn::Parse(options.Dsn);
    if (!dsn) {
        Platform::Log::Debug::LogWarning(
            fmt::format("SentryOptions: the Dsn is not a valid address; error reports go to {}", filePath));
        return std::make_unique<FileReportTransport>(filePath);
    }
    if (!http) {
        Platform::Log::Debug::LogWarning(
            fmt::format("SentryOptions: no HTTP client for the error-report service; reports go to {}", filePath));
        return std::make_unique<FileReportTransport>(filePath);
    }
    // Both were checked above, so the optional holds a value and the client is not null.
    return std::make_unique<HttpReportTransport>(std::move(http), std::move(*dsn));
}

}  // namespace Game::Logs
