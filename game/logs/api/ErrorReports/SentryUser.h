#pragma once

#include <string>

namespace Runtime::Logging {

// The user every later report carries; empty members are not sent.
struct SentryUser {
    std::string Id;
    std::string Username;
    std::string Email;
};

}  // namespace Runtime::Logging
