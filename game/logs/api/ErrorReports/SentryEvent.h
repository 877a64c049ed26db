#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/results/UtcDateTime.h"

namespace Game::Logs {

// Tags and breadcrumb data: one value per key, written in key order.
using SentryTags = std::map<std::string, std::string>;

// The level of a breadcrumb; Critical is what logged exceptions would map to.
enum class BreadcrumbLevel { Debug, Info, Warning, Error, Critical };

// "debug", "info", "warning", "error", and "fatal" for Critical (the service's name for it).
const char* ToWireName(BreadcrumbLevel level);

// The level of a report.
enum class SentryLevel { Debug, Info, Warning, Error, Fatal };

// "debug", "info", "warning", "error", "fatal".
const char* ToWireName(SentryLevel level);

// The user every later report carries; empty members are not sent.
struct SentryUser {
    std::string Id;
    std::string Username;
    std::string Email;
};

// One entry of the trail of recent lines attached to the next report.
struct Breadcrumb {
    std::string Message;
    BreadcrumbLevel Level = BreadcrumbLevel::Info;
    std::string Category;  // empty: none
    std::string Type;      // empty: none
    SentryTags Data;
    std::optional<Base::Results::UtcDateTime> Timestamp;  // stamped by the client when it is added, unless given
};

// A user's comments on one report (EventId); empty members are not sent.
struct UserFeedback {
    std::string EventId;
    std::string Name;
    std::string Email;
    std::string Comments;
};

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
    std::string Message;                            // a message report; empty for an exception
    std::optional<SentryExceptionValue> Exception;  // an exception report
    std::exception_ptr CapturedException;           // what was captured, for the filters; never sent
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
