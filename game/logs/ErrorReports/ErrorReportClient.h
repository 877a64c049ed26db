/*
 * Declares the client that gathers context between errors and attaches it to each report. Calls
 * may come from several threads: the const members are fixed at construction and read without the
 * lock, while the members declared after the mutex are used only with it held.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "game/logs/ErrorReports/IErrorReportTransport.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/logs/api/ErrorReports/IErrorReportClient.h"
#include "game/logs/api/UtcTime.h"

namespace Game::Logs {

// Our error-reporting client. The scope (tags, user, the last MaxBreadcrumbs
// breadcrumbs) lives here behind one lock; hooks and the transport run outside it, so
// they may log.
class ErrorReportClient final : public IErrorReportClient {
public:
    ErrorReportClient(SentryOptions options, std::unique_ptr<IErrorReportTransport> transport,
                      UtcTimeSource clock = SystemUtcTimeSource());

    using IErrorReportClient::CaptureException;
    std::string CaptureException(std::exception_ptr exception, const SentryTags& tags) override;
    std::string CaptureMessage(const std::string& message, SentryLevel level) override;
    void AddBreadcrumb(Breadcrumb breadcrumb) override;
    void SetTag(const std::string& key, const std::string& value) override;
    void SetUser(SentryUser user) override;
    void CaptureUserFeedback(UserFeedback feedback) override;
    void SetBeforeSend(BeforeSendCallback callback) override;
    void AddExceptionFilter(ExceptionFilter filter) override;

private:
    // Common end of both captures. Returns the id of the event passed to the transport, or an
    // empty string when it was stopped on the way.
    std::string Capture(SentryEvent event, const SentryTags& tags);
    std::string NewEventId();

    const SentryOptions _options;
    // Must stay declared after _options, since members are initialised in declaration order and
    // this one is computed from it.
    const std::size_t _maxBreadcrumbs;
    // May be null: filters and hook still run, but nothing is sent.
    const std::unique_ptr<IErrorReportTransport> _transport;
    const UtcTimeSource _clock;

    std::mutex _mutex;
    // Oldest first, and never longer than _maxBreadcrumbs.
    std::deque<Breadcrumb> _breadcrumbs;
    SentryTags _tags;
    // Unset until SetUser is called; events then carry no user.
    std::optional<SentryUser> _user;
    BeforeSendCallback _beforeSend;
    std::vector<ExceptionFilter> _exceptionFilters;
    std::mt19937_64 _random;
};

}  // namespace Game::Logs
