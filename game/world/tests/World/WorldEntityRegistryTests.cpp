/*
 * Checks how the registry groups entities by id, and when it tells its listeners. The fixture
 * subscribes a counter on construction, so a test can register and unregister entities and then
 * compare the number of changes raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Platform/Bus/Subscription.h"
#include "game/world/World/WorldEntityRegistry.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

// Keeps a pointer to a transform owned by the scene, so the scene must outlive the entity.
class Entity final : public IWorldEntity {
public:
    Entity(std::string id, Platform::Engine::Transform& at) : _id(std::move(id)), _at(&at) {}
    std::string Id() const override { return _id; }
    Platform::Engine::Transform& EntityTransform() const override { return *_at; }

private:
    std::string _id;
    Platform::Engine::Transform* _at;
};

class EntityRegistry : public ::testing::Test {
protected:
    EntityRegistry() {
        _changes = Registry.OnChanged([this] { ++Changes; });
    }
    Entity Make(std::string id) { return Entity(std::move(id), World.Create("entity").GetTransform()); }

    Testing::WorldScene World;
    WorldEntityRegistry Registry;
    int Changes = 0;

private:
    // Last member, so it is destroyed first, before the registry and the counter its callback
    // writes to.
    Platform::Bus::Subscription _changes;
};

TEST_F(EntityRegistry, ChangesAreRaisedOnlyWhenASetChanges) {
    Entity chest = Make("chest");
    Registry.Register(chest);
    Registry.Register(chest);
    EXPECT_EQ(Changes, 1);

    // Same id, different object. Entities are matched by identity, so this must not remove the
    // registered chest.
    Entity stranger = Make("chest");
    Registry.Unregister(stranger);
    Entity unknownId = Make("never");
    Registry.Unregister(unknownId);
    EXPECT_EQ(Changes, 1);

    Registry.Unregister(chest);
    Registry.Unregister(chest);
    EXPECT_EQ(Changes, 2);
}

TEST_F(EntityRegistry, AnIdKeepsItsLiveSetAfterItsLastEntityLeaves) {
    Entity first = Make("well");
    Registry.Register(first);
    const IWorldEntityRegistry::EntitySet* entities = nullptr;
    ASSERT_TRUE(Registry.TryGetEntities("well", entities));
    // Kept to show later that the address stays the same while the set grows to two and shrinks to
    // none.
    const IWorldEntityRegistry::EntitySet* live = entities;

    Entity second = Make("well");
    Registry.Register(second);
    EXPECT_EQ(live->size(), 2u) << "the set handed out is the live one, not a copy";

    Registry.Unregister(first);
    Registry.Unregister(second);
    ASSERT_TRUE(Registry.TryGetEntities("well", entities));
    EXPECT_EQ(entities, live);
    EXPECT_TRUE(entities->empty());
    // A failed lookup also resets the result to null, so a pointer from an earlier call cannot be
    // mistaken for an answer.
    EXPECT_FALSE(Registry.TryGetEntities("Well", entities)) << "ids compare exactly";
    EXPECT_EQ(entities, nullptr);
}

TEST_F(EntityRegistry, BlankIdsAreNeverRegistered) {
    // Whitespace counts as blank, not just the empty string.
    for (const std::string id : {"", "  ", "\t\n"}) {
        SCOPED_TRACE("'" + id + "'");
        Entity blank = Make(id);
        Registry.Register(blank);
        Registry.Unregister(blank);
        const IWorldEntityRegistry::EntitySet* entities = nullptr;
        EXPECT_FALSE(Registry.TryGetEntities(id, entities));
        EXPECT_EQ(entities, nullptr);
    }
    EXPECT_EQ(Changes, 0);
}

TEST_F(EntityRegistry, AListenerMayLeaveDuringTheChangeItHears) {
    Platform::Bus::Subscription once;
    int heard = 0;
    // The listener disposes of its own subscription while the registry is still notifying. It
    // hears the first registration but not the second, and the fixture's counter still gets both.
    once = Registry.OnChanged([&] {
        ++heard;
        once.Dispose();
    });
    Entity first = Make("a");
    Entity second = Make("b");
    Registry.Register(first);
    Registry.Register(second);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Changes, 2);
}

}  // namespace
}  // namespace Game::World
