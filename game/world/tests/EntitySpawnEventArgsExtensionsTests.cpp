/*
 * Checks that IsPlayer and IsTowerBase sort a spawn message by its dynamic type. A table pairs
 * each message with the two answers expected, and one loop asks both questions of each row. A
 * subclass of the player message still counts as a player.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {
namespace {

// The kinds that modules add on top of the shared ones.
class NetworkPlayerSpawnEventArgs final : public PlayerSpawnEventArgs {
public:
    using PlayerSpawnEventArgs::PlayerSpawnEventArgs;
};
// Adds nothing to the base but a type of its own, so both checks have to answer false for a class
// they do not know.
class EnemySpawnEventArgs final : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

TEST(EntitySpawnEventArgsExtensions, TellPlayersAndTowerBasesByTheMessagesActualClass) {
    constexpr auto spawned = EntitySpawnEventType::Spawned;
    struct Case {
        const char* Name;
        std::shared_ptr<const EntitySpawnEventArgs> Args;
        bool IsPlayer;
        bool IsTowerBase;
    };
    const Case cases[] = {
        {"no message", nullptr, false, false},
        {"entity", std::make_shared<EntitySpawnEventArgs>(nullptr, true, spawned), false, false},
        {"player", std::make_shared<PlayerSpawnEventArgs>(nullptr, true, spawned), true, false},
        {"player subclass", std::make_shared<NetworkPlayerSpawnEventArgs>(nullptr, false, spawned), true, false},
        {"tower base", std::make_shared<Tower::TowerBaseSpawnEventArgs>(nullptr, true, spawned), false, true},
        {"enemy", std::make_shared<EnemySpawnEventArgs>(nullptr, false, spawned), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // For the "no message" row get() yields a null pointer, which has to give false from both
        // checks.
        EXPECT_EQ(EntitySpawnEventArgsExtensions::IsPlayer(c.Args.get()), c.IsPlayer);
        EXPECT_EQ(EntitySpawnEventArgsExtensions::IsTowerBase(c.Args.get()), c.IsTowerBase);
    }
}

}  // namespace
}  // namespace Game::World
