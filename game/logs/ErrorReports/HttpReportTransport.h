#pragma once

#include <memory>

#include "Platform/Http/IHttpClient.h"
#include "game/logs/ErrorReports/IErrorReportTransport.h"
#include "game/logs/ErrorReports/SentryDsn.h"

namespace Game::Logs {

// Sends each report to the service's store endpoint and each feedback in an envelope,
// authenticated with the address's key (docs/wire/error-reports.md).
//
// Reports may be captured on any thread but the HTTP client is used on the main thread
// only: a capture elsewhere is posted to the frame loop's next Update. Without a frame
// loop the report is dropped with a warning. Destroying the transport cancels what is
// still in flight.
class HttpReportTransport final : public IErrorReportTransport {
public:
    static constexpr const char* ClientName = "korvo.error-reports/1.0.0";

    HttpReportTransport(std::shared_ptr<Platform::Http::IHttpClient> http, SentryDsn dsn);
    ~HttpReportTransport() override;
    HttpReportTransport(const HttpReportTransport&) = delete;
    HttpReportTransport& operator=(const HttpReportTransport&) = delete;

    void SendEvent(const SentryEvent& event) override;
    void SendUserFeedback(const UserFeedback& feedback) override;

private:
    struct Shared;
    void Dispatch(Platform::Http::HttpRequest request);

    const SentryDsn _dsn;
    const std::shared_ptr<Shared> _shared;
};

}  // namespace Game::Logs
