#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

// The error-reporting client: reports with the current scope (tags, user, the last
// breadcrumbs) attached. Safe to call from any thread.
//
// Every report passes, in this order: the exception filters (any that answers true
// drops it), the scope, the before-send hook (nothing back drops it), the transport.
// The capture calls return the report's id, or an empty text when it was dropped.
class IErrorReportClient {
public:
    using BeforeSendCallback = std::function<std::optional<SentryEvent>(SentryEvent)>;
    using ExceptionFilter = std::function<bool(const std::exception_ptr&)>;

    virtual ~IErrorReportClient() = default;

    // A report of level error; the tags are added to this report only.
    virtual std::string CaptureException(std::exception_ptr exception, const SentryTags& tags) = 0;
    virtual std::string CaptureMessage(const std::string& message, SentryLevel level) = 0;
    virtual void AddBreadcrumb(Breadcrumb breadcrumb) = 0;
    // On the scope: every later report carries it.
    virtual void SetTag(const std::string& key, const std::string& value) = 0;
    virtual void SetUser(SentryUser user) = 0;
    // Sent as it is; feedback without an event id is not sent (logged).
    virtual void CaptureUserFeedback(UserFeedback feedback) = 0;

    virtual void SetBeforeSend(BeforeSendCallback callback) = 0;
    virtual void AddExceptionFilter(ExceptionFilter filter) = 0;

    std::string CaptureException(std::exception_ptr exception) { return CaptureException(std::move(exception), {}); }
};

}  // namespace Game::Logs
