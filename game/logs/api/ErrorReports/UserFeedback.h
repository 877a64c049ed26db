#pragma once

#include <string>

namespace Game::Logs {

// A user's comments on one report (EventId); empty members are not sent.
struct UserFeedback {
    std::string EventId;
    std::string Name;
    std::string Email;
    std::string Comments;
};

}  // namespace Game::Logs
