/*
 * Checks that item ids depend on content alone and that a registry keeps one item to an id. A
 * definition answers with its own number or, failing that, with a hash of its id text, so peers
 * agree on ids without exchanging them. The registry turns such an id back into its item, and the
 * inventory adds what it picks up to the current registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemFixture.h"

namespace Platform::Character::Testing {
namespace {

// An itemId of 0 stands for no number given, and the definition then falls back to the hash of its
// id text.
std::shared_ptr<ItemDefinition> Definition(std::string id, std::uint32_t itemId = 0) {
    auto definition = std::make_shared<ItemDefinition>();
    definition->Id = std::move(id);
    definition->ItemId = itemId;
    return definition;
}

TEST(ItemIdentifierIds, ComeFromContentTheSameOnEveryPeerWhateverTheOrder) {
    struct Case {
        const char* name;
        std::shared_ptr<ItemDefinition> definition;
        std::uint32_t id;
    };
    const Case cases[] = {
        {"a number in content", Definition("sword", 1001), 1001},
        {"the 32-bit FNV-1a of the id text", Definition("sword"), 659772054u},
        {"the empty text's hash", Definition(""), 2166136261u},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.definition->GetItemId(), test.id) << test.name;
        EXPECT_EQ(ItemIdentifier(test.definition).ID(), test.id) << test.name << ": made from the definition";
    }
    // Two peers load the same content in different orders, each its own copies.
    const std::vector<std::string> names = {"sword", "shield", "arrows", "hat"};
    ItemIdentifierRegistry first, second;
    for (const auto& name : names) first.Register(Definition(name));
    // Registers in reverse, with new definition objects, so the two registries share neither order
    // nor pointers.
    for (auto name = names.rbegin(); name != names.rend(); ++name) second.Register(Definition(*name));
    for (const auto& name : names) {
        const std::uint32_t id = StableItemId(name);
        ASSERT_NE(first.Get(id), nullptr) << name;
        ASSERT_NE(second.Get(id), nullptr) << name;
        EXPECT_EQ(first.Get(id)->GetItemDefinition().Id, name);
        EXPECT_EQ(second.Get(id)->GetItemDefinition().Id, name);
    }
}

class ItemIdentifierRegistryTests : public ItemWorld {};

TEST_F(ItemIdentifierRegistryTests, NamesEachIdOnceAndLearnsWhatTheInventoryTakes) {
    ItemIdentifierRegistry& registry = ItemIdentifierRegistry::Current();
    auto sword = Definition("sword", 7);
    ASSERT_NE(registry.Register(sword), nullptr);
    // A second definition with the same text and number is taken as the same content and returns
    // the entry already there; a different text under that number is refused with null and an
    // error, and the first item keeps the id.
    EXPECT_EQ(registry.Register(Definition("sword", 7)), registry.Get(7)) << "the same content again";
    EXPECT_EQ(registry.Register(Definition("axe", 7)), nullptr) << "a second item of one id";
    EXPECT_TRUE(_log.Contains(Log::LogType::Error, "item 7 of \"axe\" is taken by \"sword\""));
    EXPECT_EQ(registry.Get(7)->GetItemDefinition().Id, "sword");
    EXPECT_EQ(registry.Get(8), nullptr);

    auto shield = Definition("shield");
    ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(shield), -1, 1, true, false));
    // The test never registered the shield itself, so the entry can only have come from the
    // pickup.
    ASSERT_NE(registry.Get(StableItemId("shield")), nullptr) << "a received id of a held item resolves";
    EXPECT_EQ(&registry.Get(StableItemId("shield"))->GetItemDefinition(), shield.get());
}

}  // namespace
}  // namespace Platform::Character::Testing
