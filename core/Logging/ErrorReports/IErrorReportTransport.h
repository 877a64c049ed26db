#pragma once

#include "core/Logging/ErrorReports/SentryEvent.h"
#include "core/Logging/ErrorReports/UserFeedback.h"

namespace Runtime::Logging {

// Where finished reports go. Called from any thread, never under the client's lock;
// delivery failures are logged as warnings (which become breadcrumbs, not reports).
class IErrorReportTransport {
public:
    virtual ~IErrorReportTransport() = default;
    virtual void SendEvent(const SentryEvent& event) = 0;
    virtual void SendUserFeedback(const UserFeedback& feedback) = 0;
};

}  // namespace Runtime::Logging
