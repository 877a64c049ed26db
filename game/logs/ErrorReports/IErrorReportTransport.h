#pragma once

#include <string>

#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

// Where finished reports go. Called from any thread, never under the client's lock;
// delivery failures are logged as warnings (which become breadcrumbs, not reports).
class IErrorReportTransport {
public:
    virtual ~IErrorReportTransport() = default;
    virtual void SendEvent(const SentryEvent& event) = 0;
    virtual void SendUserFeedback(const UserFeedback& feedback) = 0;
    // The file on this machine that keeps the reports, for a transport that sends none
    // anywhere; empty for one that sends them to the service.
    virtual std::string LocalFile() const { return {}; }
};

}  // namespace Game::Logs
