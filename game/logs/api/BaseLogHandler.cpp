/*
 * Sits between the engine logger and the handler that was there before, which still gets the
 * console output. LogFormat sends failures on to LogException, which captures them as reports, and
 * turns other lines into breadcrumbs. The client later hands each report to OnBeforeSentrySend,
 * which applies the limit for the run. Install must come before any line is handled, as it
 * supplies the handler these methods forward to.
 */
#include "game/logs/api/BaseLogHandler.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "game/logs/api/UtcTime.h"

namespace Game::Logs {

using Platform::Log::LogType;

BaseLogHandler::BaseLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock)
    : _client(std::move(client)), _clock(std::move(clock)) {}

// Does nothing when the variant's destructor has already uninstalled.
BaseLogHandler::~BaseLogHandler() { Uninstall(); }

void BaseLogHandler::Install() {
    if (_installed) return;
    // Saved before SetHandler, because another thread may log through this handler as soon as it
    // is set.
    _defaultLogHandler = Platform::Log::Debug::Handler();
    Platform::Log::Debug::SetHandler(this);
    _installed = true;
}

void BaseLogHandler::Uninstall() {
    if (!_installed) return;
    _installed = false;
    if (Platform::Log::Debug::Handler() == this) {
        Platform::Log::Debug::SetHandler(_defaultLogHandler);
    } else {
        // Someone installed a handler in front of this one and still forwards to it.
        _defaultLogHandler->LogFormat(LogType::Warning, nullptr,
                                      "The game's log handler is destroyed while another handler sits in front of it");
    }
}

void BaseLogHandler::Construct(Platform::Di::IObjectResolver& resolver) {
    // Stored before OnConstruct, whose overrides use Resolver(). The pointer is not owned, so the
    // resolver must outlive its use.
    _resolver = &resolver;
    OnConstruct();
}

std::string BaseLogHandler::GetFormattedMessage(std::string_view message) const {
    return fmt::format("[{}] {}: {}", UtcTimeFormat::LogStamp(_clock()), Prefix(), message);
}

BreadcrumbLevel BaseLogHandler::BreadcrumbLevelFor(LogType type) {
    switch (type) {
        case LogType::Error:
            return BreadcrumbLevel::Error;
        case LogType::Assert:
            return BreadcrumbLevel::Error;
        case LogType::Warning:
            return BreadcrumbLevel::Warning;
        case LogType::Log:
            return BreadcrumbLevel::Info;
        case LogType::Exception:
            return BreadcrumbLevel::Critical;
    }
    // Reached only by a value outside the enum.
    return BreadcrumbLevel::Debug;
}

void BaseLogHandler::LogFormat(LogType type, const Platform::Log::ILogContext* context, std::string_view message) {
    if (!LogToSentry()) {
        _defaultLogHandler->LogFormat(type, context, message);
        return;
    }
    std::string formatted = GetFormattedMessage(message);
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
        // LogException writes the console line too, so returning here avoids printing it twice.
        // The console shows the stamped text for these types and the plain message for the others.
        LogException(std::make_exception_ptr(Platform::Log::LoggedErrorException(formatted)), context);
        return;
    }
    _defaultLogHandler->LogFormat(type, context, message);
    if (!_client) return;
    Breadcrumb breadcrumb;
    breadcrumb.Message = std::move(formatted);
    breadcrumb.Level = BreadcrumbLevelFor(type);
    if (context) breadcrumb.Data[ContextTag] = context->ContextName();
    _client->AddBreadcrumb(std::move(breadcrumb));
}

void BaseLogHandler::LogException(std::exception_ptr exception, const Platform::Log::ILogContext* context) {
    // Comes before the checks, so cancellations and unreported exceptions still show on the
    // console.
    _defaultLogHandler->LogException(exception, context);
    if (!LogToSentry() || !_client) return;
    if (Platform::Async::IsCancellation(exception)) return;
    SentryTags tags;
    if (context) tags[ContextTag] = context->ContextName();
    _client->CaptureException(std::move(exception), tags);
}

std::optional<SentryEvent> BaseLogHandler::OnBeforeSentrySend(SentryEvent sentryEvent) {
    // Goes straight to the previous handler; through the engine logger this line would come back
    // here and become a breadcrumb. Reports dropped below are printed as well.
    _defaultLogHandler->LogFormat(LogType::Log, nullptr, sentryEvent.ToString());
    if (!LogToSentry()) return std::nullopt;
    int soFar = _reportedSentryIssuesSoFar.load();
    do {
        if (soFar >= SentryReportLimitPerSession) return std::nullopt;
    } while (!_reportedSentryIssuesSoFar.compare_exchange_weak(soFar, soFar + 1));
    return sentryEvent;
}

}  // namespace Game::Logs
