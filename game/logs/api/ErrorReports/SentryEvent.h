#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/results/UtcDateTime.h"
#include "game/logs/api/ErrorReports/Breadcrumb.h"
#include "game/logs/api/ErrorReports/SentryLevel.h"
#include "game/logs/api/ErrorReports/SentryTags.h"
#include "game/logs/api/ErrorReports/SentryUser.h"

namespace Game::Logs {

// The exception of a report as it is sent: its type name and its message.
struct SentryExceptionValue {
    std::string Type;
    std::string Value;
};

// One report, filled by the client from the capture and the current scope.
struct SentryEvent {
    std::string EventId;  // 32 lower-case hexadecimal digits
    Base::Results::UtcDateTime Timestamp{};
    SentryLevel Level = SentryLevel::Error;
    std::string Message;                          // a message report; empty for an exception
    std::optional<SentryExceptionValue> Exception;  // an exception report
    std::exception_ptr CapturedException;         // what was captured, for the filters; never sent
    SentryTags Tags;
    std::optional<SentryUser> User;
    std::vector<Breadcrumb> Breadcrumbs;  // oldest first
    std::string Environment;
    std::string Release;
    // The file on this machine the report is kept in when there is no service to send it
    // to; empty when it goes to the service. Never sent.
    std::string KeptIn;

    // One line for the console: "Sentry event <id> (<level>): <message or Type: value>"
    // for a report that goes to the service, "Error report <id> (<level>) kept in <file>:
    // <message or Type: value>" for one that stays on this machine.
    std::string ToString() const;
};

}  // namespace Game::Logs
