/*
 * Translates between the network layer's session types and the entries of the services' directory.
 * Publishing, withdrawing and locating each make one directory call and await it; apart from a
 * name conflict on publishing, errors reach the caller unchanged.
 */
#include "game/multiplayer/Session/GameServicesSessionLocator.h"

#include "Platform/Services/ServicesException.h"

namespace Game::Multiplayer {

Platform::Async::Task<Platform::Net::SessionPublishResult> GameServicesSessionLocator::PublishAsync(
    Platform::Net::SessionListing listing, Platform::Async::CancellationToken cancellation) {
    // The mode crosses over as a plain number, so the numeric values of its enumeration matter to
    // whoever reads the entry.
    Platform::Services::SessionEntry entry{
        listing.SessionName, listing.LobbyName, listing.Address, listing.Port, static_cast<int>(listing.Mode),
        listing.Players,     listing.MaxPlayers};
    bool taken = false;
    try {
        auto publish = _directory->PublishSessionAsync(std::move(entry), cancellation);
        co_await publish;
    } catch (const Platform::Services::ServicesException& error) {
        // Only a conflict is an expected answer, reported as NameTaken; any other services error
        // is rethrown, so it cannot pass for a published session.
        if (error.Reason() != Platform::Services::ServicesErrorReason::Conflict) throw;
        taken = true;
    }
    co_return taken ? Platform::Net::SessionPublishResult::NameTaken : Platform::Net::SessionPublishResult::Published;
}

Platform::Async::Task<void> GameServicesSessionLocator::WithdrawAsync(std::string sessionName,
                                                                      Platform::Async::CancellationToken cancellation) {
    auto remove = _directory->RemoveSessionAsync(std::move(sessionName), cancellation);
    co_await remove;
}

Platform::Async::Task<std::optional<Platform::Net::SessionLocation>> GameServicesSessionLocator::LocateAsync(
    std::string lobbyName, std::string sessionName, Platform::Async::CancellationToken cancellation) {
    auto resolve = _directory->ResolveSessionAsync(std::move(lobbyName), std::move(sessionName), cancellation);
    const std::optional<Platform::Services::SessionEntry> entry = co_await resolve;
    // An unknown session is an empty result, not an error.
    if (!entry) co_return std::nullopt;
    co_return Platform::Net::SessionLocation{entry->Address, entry->Port};
}

}  // namespace Game::Multiplayer
