#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/logs/api/ErrorReports/IErrorReportClient.h"
#include "game/logs/api/ErrorReports/SentryEvent.h"
#include "game/logs/api/IGameLogHandler.h"
#include "game/logs/api/UtcTime.h"

namespace Game::Logs {

// The one handler every log line passes through, in front of the engine's console
// handler (which still receives every line). It decides what becomes a report (errors,
// assertions, exceptions, stamped "[<UTC time>] <Prefix>: <message>"), what becomes a
// breadcrumb (everything else, with the stamped text), never reports cancellations and
// lets at most SentryReportLimitPerSession reports through in one run.
//
// A variant installs itself as the engine logger's handler when it is constructed and
// puts the previous one back when it is destroyed. The handler takes no lock; its only
// changing state is the report counter.
class BaseLogHandler : public IGameLogHandler, public Platform::Di::IInjectable, public Platform::Di::IDisposable {
public:
    static constexpr const char* ContextTag = "context";
    static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm:ss.fff";
    // Enough to see what went wrong in a run; past that a broken run would only flood
    // the service with the same failures.
    static constexpr int SentryReportLimitPerSession = 50;

    ~BaseLogHandler() override;
    BaseLogHandler(const BaseLogHandler&) = delete;
    BaseLogHandler& operator=(const BaseLogHandler&) = delete;

    // Called by the root scope right after it has been built.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Dispose() override {}

    void LogFormat(Platform::Log::LogType type, const Platform::Log::ILogContext* context,
                   std::string_view message) override;
    void LogException(std::exception_ptr exception, const Platform::Log::ILogContext* context) override;
    std::optional<SentryEvent> OnBeforeSentrySend(SentryEvent sentryEvent) override;

    // "[" + the UTC time as DateFormat + "] " + Prefix + ": " + message.
    std::string GetFormattedMessage(std::string_view message) const;
    static BreadcrumbLevel BreadcrumbLevelFor(Platform::Log::LogType type);

    virtual std::string Prefix() const = 0;
    virtual bool LogToSentry() const = 0;

    // The client this handler reports to (may be null when reporting is not set up).
    const std::shared_ptr<IErrorReportClient>& Client() const { return _client; }

protected:
    BaseLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock);

    // Each final variant calls these from its own constructor and destructor, so that no
    // line reaches a handler that is only partly built.
    void Install();
    void Uninstall();

    virtual void OnConstruct() {}

    Platform::Di::IObjectResolver* Resolver() const { return _resolver; }

private:
    Platform::Log::ILogHandler* _defaultLogHandler = nullptr;
    Platform::Di::IObjectResolver* _resolver = nullptr;
    std::atomic<int> _reportedSentryIssuesSoFar{0};
    const std::shared_ptr<IErrorReportClient> _client;
    const UtcTimeSource _clock;
    bool _installed = false;
};

}  // namespace Game::Logs
