#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Net/PlayerRef.h"
#include "game/avatar/api/IAvatarHandItemOwnership.h"
#include "game/multiplayer/api/Economy/IServerStudentEconomy.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Multiplayer {

// What the server of a shared world lets each character carry: a priced hand item only
// when the character's student owns it. The student's inventory is read once, when its
// character spawns on the server (the student is the one the player's admission named),
// and kept until that character goes, which it does when its player leaves. Until the
// inventory arrives, or when it could not be read, no priced hand item is owned; once it
// arrives the character's look is applied again, so an owned item shows. On a host its
// own character carries what its record names: that peer decides for itself anyway.
// Clients and single player never decide (a session that is no server's).
//
// Log lines:
//   "ServerAvatarHandItemOwnership: reads the items of student <id> for Player:<n>"
//   "ServerAvatarHandItemOwnership: student <id> owns <count> items"
//   "ServerAvatarHandItemOwnership: the items of student <id> could not be read (<refusal>: <why>);
//    no priced hand item is carried"   (a warning)
//   "ServerAvatarHandItemOwnership: Player:<n> has no student; no priced hand item is carried"   (a warning)
class ServerAvatarHandItemOwnership final : public Game::Avatar::IAvatarHandItemOwnership,
                                            public Platform::Di::IDisposable {
public:
    explicit ServerAvatarHandItemOwnership(Platform::Di::IObjectResolver& resolver);
    ServerAvatarHandItemOwnership(std::shared_ptr<IServerStudentEconomy> economy,
                                  std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> ready);
    ~ServerAvatarHandItemOwnership() override;

    // True while the last ready session runs as a server or a host.
    bool DecidesHandItems() const override;
    bool IsHandItemOwned(const Platform::Engine::GameObject& character, const std::string& itemId) const override;

    // On the deciding peer, at the spawn of the owner's character: starts reading its
    // student's inventory unless it is known or on its way; `arrived` runs once it
    // arrived (not when the read failed, nor after the character went), and at once for a
    // host's own character. Nothing elsewhere.
    void OnCharacterSpawned(Platform::Engine::GameObject& character, Platform::Net::PlayerRef owner,
                            std::function<void()> arrived);
    // The character went: its student's items are dropped unless another character of
    // that student stays, and a read still under way is cancelled.
    void OnCharacterDespawned(const Platform::Engine::GameObject& character);

    void Dispose() override;

private:
    enum class ReadState { Reading, Read, Failed };
    struct StudentItems {
        ReadState State = ReadState::Reading;
        std::set<std::string> Items;
        // Tells a read's answer from that of a read dropped before it.
        std::uint64_t Read = 0;
        std::shared_ptr<Platform::Async::CancellationTokenSource> Cancellation;
    };
    struct TrackedCharacter {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Object;
        // Empty for a host's own character and for a player without a student.
        std::string StudentId;
        bool HostsOwn = false;
        std::function<void()> Arrived;
    };
    // What the reads' answers reach; they end when the service did.
    struct State {
        std::map<std::string, StudentItems> Students;
        std::map<const Platform::Engine::GameObject*, TrackedCharacter> Characters;
        std::uint64_t NextRead = 1;
    };

    static Platform::Async::Task<void> ReadAsync(std::weak_ptr<State> state,
                                                 std::shared_ptr<IServerStudentEconomy> economy, std::string studentId,
                                                 std::uint64_t read,
                                                 Platform::Async::CancellationToken cancellationToken);
    static void Finish(State& state, const std::string& studentId, std::uint64_t read,
                       const ServerEconomyResult& result);
    void Drop(const std::string& studentId);
    // Forgets every character and student, cancelling the reads under way.
    void Reset();
    // Whether this peer hosts the session and the character is its own player's.
    bool IsHostsOwn(const Platform::Engine::GameObject& character) const;

    std::shared_ptr<IServerStudentEconomy> _economy;
    Platform::Net::NetworkRunnerHandle _runner;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Game::Multiplayer
