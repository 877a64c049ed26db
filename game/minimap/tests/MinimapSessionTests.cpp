#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Net/StartGameArgs.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/minimap/tests/MinimapSession.h"

namespace Game::Minimap::Tests {
namespace {

using Platform::Engine::Vector3;

std::size_t EntriesLines(const Platform::Testing::RecordingLogHandler& log) {
    std::size_t count = 0;
    for (const std::string& message : log.Messages()) count += message.starts_with("Minimap entries") ? 1 : 0;
    return count;
}

std::vector<std::string> IdsOf(const std::vector<MinimapEntity>& entities) {
    std::vector<std::string> ids;
    for (const MinimapEntity& entity : entities) ids.push_back(entity.Id);
    return ids;
}

// The server writes the first hundred players in its spawner's order; every client reads
// the same ids as decimal text, at the server's places to a step of 1/1024.
TEST(MinimapSessionTests, ClientsSeeTheFirstHundredPlayersInTheSpawnersOrder) {
    MinimapSession world;
    world.Start(1);
    std::vector<std::string> expected;
    for (int i = 0; i < 101; ++i) {
        auto& object =
            world.SpawnCharacter({static_cast<float>(i) + 0.25f, 0.0f, -static_cast<float>(i)}, static_cast<float>(i));
        if (i < 100) expected.push_back(std::to_string(object.Id()));
    }
    // The spawner's order, not the spawn order: the last spawned goes first.
    std::rotate(world.Server().Spawner->Players.rbegin(), world.Server().Spawner->Players.rbegin() + 1,
                world.Server().Spawner->Players.rend());
    expected.insert(expected.begin(), expected.back());
    expected.pop_back();
    const std::string hundredFirst = std::to_string(world.Server()
                                                        .Spawner->Players.front()
                                                        ->GetComponent<Game::Multiplayer::NetworkObjectComponent>()
                                                        ->Object()
                                                        ->Id());
    ASSERT_TRUE(world.Session.Until([&] {
        const auto& entities = world.Client(0).Minimap->GetPlayersInfo();
        return !entities.empty() && entities.front().Id == hundredFirst;
    }));

    const std::vector<MinimapEntity>& entities = world.Client(0).Minimap->GetPlayersInfo();
    ASSERT_EQ(entities.size(), 100u);
    const std::vector<std::string> ids = IdsOf(entities);
    EXPECT_EQ(ids.front(), hundredFirst);
    EXPECT_EQ(std::vector<std::string>(ids.begin() + 1, ids.end()),
              std::vector<std::string>(expected.begin() + 1, expected.end()));
    // The second entry is the first spawned: at (0.25, 0, 0) facing 0.
    EXPECT_EQ(entities[1].Position.x, 0.25f);
    EXPECT_EQ(entities[1].Position.y, 0.0f);
    EXPECT_EQ(entities[2].Position.y, -1.0f);
    EXPECT_NEAR(entities[2].Rotation, 1.0f, 1.0f / 1024.0f);
    for (const MinimapEntity& entity : entities) {
        EXPECT_EQ(entity.MinimapIconType, MinimapIconType::Player);
        EXPECT_FALSE(entity.IsLocal);
    }
}

// The own entry takes the local character's pose at the read, not the server's older one;
// the others keep what the server wrote.
TEST(MinimapSessionTests, TheLocalEntryTakesTheLocalPoseNow) {
    MinimapSession world;
    world.Start(2);
    MinimapPeer& ada = world.Client(0);
    auto& adaCharacter = world.SpawnCharacter({5.0f, 0.0f, 6.0f}, 90.0f, ada.Runner().LocalPlayer());
    auto& benCharacter = world.SpawnCharacter({-5.0f, 0.0f, 2.0f}, 180.0f, world.Client(1).Runner().LocalPlayer());
    ASSERT_TRUE(world.UntilEntries(ada, 2));
    Platform::Engine::GameObject* local = ada.Find(adaCharacter.Id());
    ada.Roaming->character = local;
    local->GetTransform().SetPositionAndRotation({40.0f, 3.0f, -12.5f},
                                                 Platform::Engine::Quaternion::Euler(0.0f, 270.0f, 0.0f));

    const std::vector<MinimapEntity>& entities = ada.Minimap->GetPlayersInfo();
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0].Id, std::to_string(adaCharacter.Id()));
    EXPECT_TRUE(entities[0].IsLocal);
    EXPECT_EQ(entities[0].Position.x, 40.0f);
    EXPECT_EQ(entities[0].Position.y, -12.5f);
    EXPECT_NEAR(entities[0].Rotation, 270.0f, 0.01f);
    EXPECT_EQ(entities[1].Id, std::to_string(benCharacter.Id()));
    EXPECT_FALSE(entities[1].IsLocal);
    EXPECT_EQ(entities[1].Position.x, -5.0f);
    EXPECT_NEAR(entities[1].Rotation, 180.0f, 0.01f);
    // Ben's own minimap marks Ben, not Ada.
    world.Client(1).Roaming->character = world.Client(1).Find(benCharacter.Id());
    const std::vector<MinimapEntity>& bens = world.Client(1).Minimap->GetPlayersInfo();
    ASSERT_EQ(bens.size(), 2u);
    EXPECT_FALSE(bens[0].IsLocal);
    EXPECT_TRUE(bens[1].IsLocal);
}

// A player who leaves drops off at the server's next tick; the server logs each change of
// its players, not each tick.
TEST(MinimapSessionTests, ALeaverDropsOffAndTheServerLogsEachChangeOfPlayers) {
    Platform::Testing::ScopedRecordingLogHandler log;
    MinimapSession world;
    world.Start(1);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Log, "NetworkTypeId: 3"));
    auto& first = world.SpawnCharacter({1.0f, 0.0f, 1.0f});
    auto& second = world.SpawnCharacter({2.0f, 0.0f, 2.0f});
    ASSERT_TRUE(world.UntilEntries(world.Client(0), 2));
    world.Session.Frames(20);
    const std::size_t lines = EntriesLines(log);
    EXPECT_GE(lines, 2u);
    world.DespawnCharacter(first);
    ASSERT_TRUE(world.UntilEntries(world.Client(0), 1));
    EXPECT_EQ(world.Client(0).Minimap->GetPlayersInfo().front().Id, std::to_string(second.Id()));
    world.Session.Frames(20);
    EXPECT_EQ(EntriesLines(log), lines + 1);
    EXPECT_TRUE(
        log.Contains(Platform::Log::LogType::Log, "Minimap entries (1): " + std::to_string(second.Id()) + " 2 2 0"));
}

// A client's write does nothing, and a read before the state is live in a session throws,
// naming the property.
TEST(MinimapSessionTests, OnlyTheServerWritesAndAReadBeforeTheSessionThrows) {
    MinimapSession world;
    world.Start(1);
    world.Client(0).Spawner->Players.push_back(&world.scene->CreateGameObject("Not a player"));
    world.Client(0).Minimap->UpdatePlayerList();
    EXPECT_TRUE(world.Client(0).Minimap->GetPlayersInfo().empty());

    auto& loose = world.scene->CreateGameObject("Unregistered minimap");
    loose.AddComponent<Game::Multiplayer::NetworkObjectComponent>();
    auto* provider = loose.AddComponent<NetworkMinimapEntityProvider>();
    provider->Construct(*world.Server().Services);
    try {
        provider->GetPlayersInfo();
        FAIL() << "a read before the session must throw";
    } catch (const Platform::Net::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("Players"), std::string::npos);
    }
    // It registered with the scene registry as it was injected, and leaves it as it goes.
    EXPECT_EQ(world.Server().Registry->Calls.back(), "register Unregistered minimap");
    Platform::Engine::GameObject::Destroy(loose);
    world.Session.Frames(1);
    EXPECT_EQ(world.Server().Registry->Calls.back(), "unregister Unregistered minimap");
}

}  // namespace
}  // namespace Game::Minimap::Tests
