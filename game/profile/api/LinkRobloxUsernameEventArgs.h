#pragma once

#include <string>

namespace Game::Profile {

// The one channel of the Roblox-username link: a request for the link dialog, or the news
// that a username is now stored. Subscribers tell the two apart by their dynamic type.
struct BaseLinkRobloxUsernameEventArgs {
    virtual ~BaseLinkRobloxUsernameEventArgs() = default;
};

struct LinkRobloxUsernameRequestedEventArgs final : BaseLinkRobloxUsernameEventArgs {};

struct LinkRobloxUsernameSucceededEventArgs final : BaseLinkRobloxUsernameEventArgs {
    explicit LinkRobloxUsernameSucceededEventArgs(std::string linkedUsername)
        : LinkedUsername(std::move(linkedUsername)) {}
    std::string LinkedUsername;
};

}  // namespace Game::Profile
