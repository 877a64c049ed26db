#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Net/ISessionLocator.h"

namespace Platform::Net::Testing {

// The one fake of ISessionLocator: a directory in memory that the runners of one test
// share, answering at once. Every call is noted ("publish name 2/4", "withdraw name").
class FakeSessionLocator final : public ISessionLocator {
public:
    Async::Task<SessionPublishResult> PublishAsync(SessionListing listing, Async::CancellationToken) override {
        Calls.push_back("publish " + listing.SessionName + " " + std::to_string(listing.Players) + "/" +
                        std::to_string(listing.MaxPlayers));
        if (Failure) throw std::runtime_error(*Failure);
        auto found = Listings.find(listing.SessionName);
        if (found != Listings.end() && found->second.Port != listing.Port) co_return SessionPublishResult::NameTaken;
        Listings[listing.SessionName] = listing;
        co_return SessionPublishResult::Published;
    }
    Async::Task<void> WithdrawAsync(std::string sessionName, Async::CancellationToken) override {
        Calls.push_back("withdraw " + sessionName);
        Listings.erase(sessionName);
        co_return;
    }
    Async::Task<std::optional<SessionLocation>> LocateAsync(std::string lobbyName, std::string sessionName,
                                                            Async::CancellationToken) override {
        auto found = Listings.find(sessionName);
        if (found == Listings.end() || found->second.LobbyName != lobbyName) co_return std::nullopt;
        co_return SessionLocation{found->second.Address, found->second.Port};
    }

    // Listed sessions by name; a listing of another port is another server's.
    std::map<std::string, SessionListing> Listings;
    std::vector<std::string> Calls;
    // Set: every publication fails with it, as a directory that cannot be reached.
    std::optional<std::string> Failure;
};

}  // namespace Platform::Net::Testing
