/*
 * Stands in for the player spawner in tests by recording the calls it receives in public lists
 * that a test can read afterwards. Joins and leaves are kept in call order and do not touch the
 * player list, so the reported count changes only when a test, or its hook, edits that list.
 */
#pragma once

#include <functional>
#include <vector>

#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"

namespace Game::Multiplayer::Testing {

// The one fake of IMultiplayerPlayerSpawner: notes what the session hands it and spawns
// nothing, unless a test's hook does.
class FakeMultiplayerPlayerSpawner final : public IMultiplayerPlayerSpawner {
public:
    int PlayerCount() const override { return static_cast<int>(Players.size()); }
    std::vector<Platform::Engine::GameObject*> GetPlayers() const override { return Players; }
    void ProcessJoinedPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override {
        Joined.push_back(player);
        // Runs after the join is recorded, so the hook already finds the player in Joined. An
        // unset hook is skipped, as calling an empty std::function throws.
        if (OnJoined) OnJoined(runner, player);
    }
    void ProcessLeftPlayer(Platform::Net::NetworkRunner&, Platform::Net::PlayerRef player) override {
        Left.push_back(player);
    }
    void SetRunner(Platform::Net::NetworkRunner& runner) override { Runners.push_back(&runner); }
    Platform::Async::Task<MultiplayerOperationResult<bool>> InitializeAsync(
        Platform::Async::CancellationToken) override {
        ++Initializations;
        // Succeeds without awaiting anything or looking at the cancellation token.
        co_return MultiplayerOperationResult<bool>::FromResult(true);
    }

    std::vector<Platform::Engine::GameObject*> Players;
    std::vector<Platform::Net::PlayerRef> Joined, Left;
    // Each runner SetRunner was given, compared only.
    std::vector<Platform::Net::NetworkRunner*> Runners;
    int Initializations = 0;
    std::function<void(Platform::Net::NetworkRunner&, Platform::Net::PlayerRef)> OnJoined;
};

}  // namespace Game::Multiplayer::Testing
