/*
 * Turns exceptions and messages into finished events and hands them to the transport. Both capture
 * calls end in Capture, which filters, stamps the event, adds the scope gathered by AddBreadcrumb,
 * SetTag and SetUser, offers it to the before-send hook and then sends it. The lock is held in
 * short sections that copy state out, because a callback that calls this client again would
 * deadlock on the non-recursive mutex.
 */
#include "game/logs/ErrorReports/ErrorReportClient.h"

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"

namespace Game::Logs {

// A negative limit becomes 0, which turns breadcrumbs off. Without the clamp, -1 would convert to
// a huge size and the trail would grow without bound.
ErrorReportClient::ErrorReportClient(SentryOptions options, std::unique_ptr<IErrorReportTransport> transport,
                                     UtcTimeSource clock)
    : _options(std::move(options)),
      _maxBreadcrumbs(static_cast<std::size_t>(std::max(0, _options.MaxBreadcrumbs))),
      _transport(std::move(transport)),
      _clock(std::move(clock)),
      _random(std::random_device{}()) {}

std::string ErrorReportClient::CaptureException(std::exception_ptr exception, const SentryTags& tags) {
    SentryEvent event;
    event.Level = SentryLevel::Error;
    // Read before the pointer is moved into the event, which keeps it so that the exception
    // filters can examine it.
    const Platform::Log::ExceptionInfo info = Platform::Log::ExceptionInfo::From(exception);
    event.Exception = SentryExceptionValue{info.TypeName, info.Message};
    event.CapturedException = std::move(exception);
    return Capture(std::move(event), tags);
}

std::string ErrorReportClient::CaptureMessage(const std::string& message, SentryLevel level) {
    SentryEvent event;
    event.Level = level;
    event.Message = message;
    return Capture(std::move(event), {});
}

void ErrorReportClient::AddBreadcrumb(Breadcrumb breadcrumb) {
    // A time given by the caller is kept. The clock runs before the lock is taken.
    if (!breadcrumb.Timestamp) breadcrumb.Timestamp = _clock();
    std::lock_guard lock(_mutex);
    // Must come before the size test: with a limit of 0 an empty deque would count as full, and
    // pop_front on it is undefined. With a limit of 3 and a, b, c stored, adding d drops a.
    if (_maxBreadcrumbs == 0) return;
    if (_breadcrumbs.size() == _maxBreadcrumbs) _breadcrumbs.pop_front();
    _breadcrumbs.push_back(std::move(breadcrumb));
}

void ErrorReportClient::SetTag(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _tags[key] = value;
}

void ErrorReportClient::SetUser(SentryUser user) {
    std::lock_guard lock(_mutex);
    _user = std::move(user);
}

void ErrorReportClient::CaptureUserFeedback(UserFeedback feedback) {
    // Capture returns an empty id when a filter, the hook or a missing transport stopped the
    // report, so there is nothing to attach the feedback to.
    if (feedback.EventId.empty()) {
        Platform::Log::Debug::LogWarning("User feedback not sent: the report it belongs to was not sent");
        return;
    }
    if (!_transport) return;
    _transport->SendUserFeedback(feedback);
}

void ErrorReportClient::SetBeforeSend(BeforeSendCallback callback) {
    std::lock_guard lock(_mutex);
    _beforeSend = std::move(callback);
}

void ErrorReportClient::AddExceptionFilter(ExceptionFilter filter) {
    std::lock_guard lock(_mutex);
    _exceptionFilters.push_back(std::move(filter));
}

std::string ErrorReportClient::Capture(SentryEvent event, const SentryTags& tags) {
    std::vector<ExceptionFilter> filters;
    BeforeSendCallback beforeSend;
    {
        // Copies let the callbacks run unlocked. A filter or hook set meanwhile counts from the
        // next capture.
        std::lock_guard lock(_mutex);
        filters = _exceptionFilters;
        beforeSend = _beforeSend;
    }
    // Messages carry no exception and so skip the filters. The first filter that returns true
    // drops the event.
    if (event.CapturedException) {
        for (const ExceptionFilter& filter : filters) {
            if (filter(event.CapturedException)) return {};
        }
    }

    event.EventId = NewEventId();
    event.Timestamp = _clock();
    event.Environment = _options.Environment;
    event.Release = _options.Release;
    // Known before the hook, whose console line tells where the report goes.
    if (_transport) event.KeptIn = _transport->LocalFile();
    {
        std::lock_guard lock(_mutex);
        event.Tags = _tags;
        event.User = _user;
        event.Breadcrumbs.assign(_breadcrumbs.begin(), _breadcrumbs.end());
    }
    // Tags of this capture win over scope tags with the same key; the stored scope stays as it
    // was.
    for (const auto& [key, value] : tags) event.Tags[key] = value;

    if (beforeSend) {
        // The hook takes the event over and may return it changed, or return nothing to drop it.
        // The id handed to the caller is the one in the returned event.
        std::optional<SentryEvent> kept = beforeSend(std::move(event));
        if (!kept) return {};
        event = std::move(*kept);
    }
    if (!_transport) {
        Platform::Log::Debug::LogWarning("Error report dropped: no transport is configured");
        return {};
    }
    _transport->SendEvent(event);
    return event.EventId;
}

std::string ErrorReportClient::NewEventId() {
    std::lock_guard lock(_mutex);
    const std::uint64_t high = _random();
    const std::uint64_t low = _random();
    // Zero padding keeps the id at 32 hex digits: a high half of 1 prints as 0000000000000001. The
    // lock is for the generator, whose state changes with each draw.
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace Game::Logs
