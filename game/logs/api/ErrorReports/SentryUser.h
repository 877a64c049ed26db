#pragma once

#include <string>

namespace Game::Logs {

// The user every later report carries; empty members are not sent.
struct SentryUser {
    std::string Id;
    std::string Username;
    std::string Email;
};

}  // namespace Game::Logs
