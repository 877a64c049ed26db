/*
 * Keeps a session's directory entry current without making the runner wait: Relist and Withdraw
 * each start a coroutine and let it go, and both do nothing while _listed is false. The coroutines
 * hold their text by value and turn a std::exception into a log warning. Their locator is a bare
 * pointer, so it must outlive them.
 */
#include "NetworkRunnerDetail.h"
#include "Platform/Async/Task.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

namespace {

// Runs past its runner: it holds only the locator and the listing, never the runner.
Async::Task<void> Publish(ISessionLocator* locator, SessionListing listing) {
    try {
        auto publish = locator->PublishAsync(listing, {});
        const SessionPublishResult result = co_await publish;
        if (result == SessionPublishResult::NameTaken) {
            Log::Debug::LogWarning("Session \"" + listing.SessionName + "\" is listed by another server now");
        }
    } catch (const std::exception& error) {
        Log::Debug::LogWarning("Session \"" + listing.SessionName + "\" could not be listed again: " + error.what());
    }
}

Async::Task<void> Unlist(ISessionLocator* locator, std::string sessionName) {
    try {
        auto withdraw = locator->WithdrawAsync(sessionName, {});
        co_await withdraw;
    } catch (const std::exception& error) {
        // The listing then expires on its own.
        Log::Debug::LogWarning("Session \"" + sessionName + "\" could not be withdrawn: " + error.what());
    }
}

}  // namespace

void NetworkRunner::AbandonStart() {
    CloseTransport();
    _state = State::Idle;
    _mode = GameMode::Single;
}

SessionListing NetworkRunner::Listing() const {
    return SessionListing{_sessionName, _lobbyName, _listedAddress, Port(), _mode, static_cast<int>(_players.size()),
                          _maxPlayers};
}

void NetworkRunner::Relist() {
    // Listing() is built at this call, so the entry carries the player count of now, even if
    // players come or go before the publish ends.
    if (_listed) Async::Forget(Publish(_locator, Listing()));
}

void NetworkRunner::Withdraw() {
    if (!_listed) return;
    // Cleared before the request starts, so a later Relist publishes nothing and a second Withdraw
    // sends nothing.
    _listed = false;
    Async::Forget(Unlist(_locator, _sessionName));
}

}  // namespace Platform::Net
