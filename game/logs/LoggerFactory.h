#pragma once

#include <memory>
#include <mutex>

#include "game/logs/api/BaseLogHandler.h"
#include "game/logs/api/ErrorReports/IErrorReportClient.h"
#include "game/logs/api/UtcTime.h"

namespace Game::Logs {

// What the run is, as the composition root knows it: running inside the authoring
// editor, and whether this is a dedicated-server build (the program runs in batch mode).
struct LoggerFactoryOptions {
    bool IsEditor = false;
    bool IsServerBuild = false;
};

// Makes the one log handler of the run on first use and keeps it to the end of the run:
// the editor's handler inside the editor, else the server's on a server build, else the
// player's. The composition root owns the factory; destroying it disposes the handler
// and puts the engine's previous handler back.
class LoggerFactory {
public:
    LoggerFactory(LoggerFactoryOptions options, std::shared_ptr<IErrorReportClient> client,
                  UtcTimeSource clock = SystemUtcTimeSource());
    ~LoggerFactory();
    LoggerFactory(const LoggerFactory&) = delete;
    LoggerFactory& operator=(const LoggerFactory&) = delete;

    // The handler of the run; the first call makes and installs it.
    std::shared_ptr<BaseLogHandler> Logger();

    static std::shared_ptr<BaseLogHandler> CreatePlatformLogger(const LoggerFactoryOptions& options,
                                                                std::shared_ptr<IErrorReportClient> client,
                                                                UtcTimeSource clock);

private:
    const LoggerFactoryOptions _options;
    const std::shared_ptr<IErrorReportClient> _client;
    const UtcTimeSource _clock;
    std::mutex _mutex;
    std::shared_ptr<BaseLogHandler> _logger;
};

}  // namespace Game::Logs
