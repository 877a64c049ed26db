/*
 * Declares the adapter that lets the network layer publish, withdraw and locate sessions through a
 * session directory. It keeps no list of its own, so each call asks the directory afresh.
 */
#pragma once

#include <memory>

#include "Platform/Net/ISessionLocator.h"
#include "Platform/Services/ISessionDirectory.h"

namespace Game::Multiplayer {

// Sessions are listed in, and found through, the game services' session directory.
class GameServicesSessionLocator final : public Platform::Net::ISessionLocator {
public:
    explicit GameServicesSessionLocator(std::shared_ptr<Platform::Services::ISessionDirectory> directory)
        : _directory(std::move(directory)) {}

    Platform::Async::Task<Platform::Net::SessionPublishResult> PublishAsync(
        Platform::Net::SessionListing listing, Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<void> WithdrawAsync(std::string sessionName,
                                              Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<std::optional<Platform::Net::SessionLocation>> LocateAsync(
        std::string lobbyName, std::string sessionName, Platform::Async::CancellationToken cancellation) override;

private:
    // Shared ownership keeps the directory alive as long as the locator; the methods use it
    // without a null check, so it must be given.
    std::shared_ptr<Platform::Services::ISessionDirectory> _directory;
};

}  // namespace Game::Multiplayer
