#pragma once

#include <memory>
#include <string>

#include "Platform/Http/IHttpClient.h"
#include "game/logs/ErrorReports/IErrorReportTransport.h"
#include "game/logs/ErrorReports/SentryOptions.h"

namespace Game::Logs {

// Chooses the transport of the run from the options: the service when an address is
// configured (and parses, and an HTTP client is given), otherwise the local report file.
// A configured address that cannot be used is logged as a warning, without its text.
class ErrorReportTransportFactory {
public:
    static std::unique_ptr<IErrorReportTransport> Create(const SentryOptions& options,
                                                         const std::string& persistentDataPath,
                                                         std::shared_ptr<Platform::Http::IHttpClient> http);
};

}  // namespace Game::Logs
