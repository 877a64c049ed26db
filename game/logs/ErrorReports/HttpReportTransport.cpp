/*
 * Delivers reports and feedback over HTTP without making the caller wait for the answer. Each
 * sender builds a POST request, Dispatch brings it to the main thread, and StartDelivery launches
 * a coroutine that sends it and logs a failure. The client and the cancellation source live in a
 * shared block, so a posted delivery can outlast the transport, whose destructor cancels that
 * source.
 */
#include "game/logs/ErrorReports/HttpReportTransport.h"

#include <fmt/format.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"
#include "base/results/UtcDateTime.h"
#include "game/logs/ErrorReports/SentryEventSerializer.h"
#include "game/logs/api/UtcTime.h"

namespace Game::Logs {

namespace Http = Platform::Http;
namespace Async = Platform::Async;

// What a delivery still running needs after the transport may be gone.
struct HttpReportTransport::Shared {
    std::shared_ptr<Http::IHttpClient> Http;
    // One source serves all deliveries of a transport, so a single Cancel reaches each of them.
    Async::CancellationTokenSource Cancellation;
};

namespace {

// Outcomes are logged as warnings: they join the trail of the next report instead of
// becoming reports that would fail the same way. Neither the key nor the auth header is
// part of any of these texts.
Async::Task<void> DeliverAsync(std::shared_ptr<Http::IHttpClient> http, Http::HttpRequest request,
                               Async::CancellationToken cancellation) {
    // The coroutine takes its parameters by value, so its frame owns them while it is suspended.
    // References could dangle once StartDelivery has returned.
    Async::Task<Http::HttpResponse> sending = http->SendAsync(std::move(request), cancellation);
    Http::HttpResponse response;
    try {
        response = co_await sending;
    } catch (const std::exception& error) {
        // Caught here: a failure left to the task would be logged as an exception, that is
        // reported, and its report would fail the same way.
        Platform::Log::Debug::LogWarning(fmt::format("Error report not delivered: {}", error.what()));
        co_return;
    }
    // Expected when the transport is destroyed, so it ends quietly, before the error text is
    // looked at.
    if (response.Cancelled) co_return;
    // A failed transfer is logged with its reason; a reply that arrived with a failing status,
    // such as 429, goes to the branch below.
    if (!response.Error.empty()) {
        Platform::Log::Debug::LogWarning(fmt::format("Error report not delivered: {}", response.Error));
    } else if (!response.IsSuccess()) {
        Platform::Log::Debug::LogWarning(
            fmt::format("Error report refused by the service: HTTP {}", response.StatusCode));
    }
}

void StartDelivery(const std::shared_ptr<Http::IHttpClient>& http, Http::HttpRequest request,
                   Async::CancellationToken cancellation) {
    Async::Forget(DeliverAsync(http, std::move(request), std::move(cancellation)));
}

}  // namespace

HttpReportTransport::HttpReportTransport(std::shared_ptr<Http::IHttpClient> http, SentryDsn dsn)
    : _dsn(std::move(dsn)), _shared(std::make_shared<Shared>()) {
    _shared->Http = std::move(http);
}

HttpReportTransport::~HttpReportTransport() { _shared->Cancellation.Cancel(); }

void HttpReportTransport::SendEvent(const SentryEvent& event) {
    Http::HttpRequest request;
    request.Method = "POST";
    request.Url = _dsn.StoreUrl();
    request.Headers = {{"Content-Type", "application/json"},
                       {SentryDsn::AuthHeaderName, _dsn.AuthHeaderValue(ClientName)}};
    request.Body = SentryEventSerializer::Dump(SentryEventSerializer::ToJson(event));
    Dispatch(std::move(request));
}

void HttpReportTransport::SendUserFeedback(const UserFeedback& feedback) {
    nlohmann::ordered_json header;
    header["event_id"] = feedback.EventId;
    header["sent_at"] = UtcTimeFormat::Iso8601(Base::Results::UtcNow());
    // Serialized before the item header because its length is needed there. The same text goes
    // into the body unchanged, or the length would no longer match.
    const std::string payload = SentryEventSerializer::Dump(SentryEventSerializer::ToJson(feedback));
    nlohmann::ordered_json itemHeader;
    itemHeader["type"] = "user_report";
    // Counts bytes, not characters: an "é" in UTF-8 adds 2.
    itemHeader["length"] = payload.size();

    Http::HttpRequest request;
    request.Method = "POST";
    request.Url = _dsn.EnvelopeUrl();
    request.Headers = {{"Content-Type", "application/x-sentry-envelope"},
                       {SentryDsn::AuthHeaderName, _dsn.AuthHeaderValue(ClientName)}};
    // Three lines, each ended by a newline: envelope header, item header, payload.
    request.Body =
        SentryEventSerializer::Dump(header) + "\n" + SentryEventSerializer::Dump(itemHeader) + "\n" + payload + "\n";
    Dispatch(std::move(request));
}

void HttpReportTransport::Dispatch(Http::HttpRequest request) {
    if (!_shared->Http) {
        Platform::Log::Debug::LogWarning("Error report dropped: no HTTP client to send it with");
        return;
    }
    Async::PlayerLoop* loop = Async::PlayerLoop::Current();
    if (!loop) {
        Platform::Log::Debug::LogWarning("Error report dropped: no frame loop is running to send it");
        return;
    }
    // On the main thread the delivery starts at once instead of waiting for the next Update.
    if (loop->IsMainThread()) {
        StartDelivery(_shared->Http, std::move(request), _shared->Cancellation.Token());
        return;
    }
    // Captures the shared block and not this, since the transport may be destroyed before the
    // callback runs. In that case the token comes from a source that is already cancelled.
    loop->Post(Async::PlayerLoopTiming::Update, [shared = _shared, request = std::move(request)] {
        StartDelivery(shared->Http, request, shared->Cancellation.Token());
    });
}

}  // namespace Game::Logs
