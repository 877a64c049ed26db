/*
 * Checks the item catalogue from both ends: the shipped JSON has to parse, register and give
 * weapons that work in a character's hands, and broken JSON has to be refused with a message that
 * says what is wrong. The shipped items go the whole way from text to definition, registry,
 * pickup, swing and damage, so a change to the content file's ids, slots or damage has to be
 * matched in the table here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ItemFixture.h"
#include "Platform/Character/ItemCatalogue.h"

namespace Platform::Character::Testing {
namespace {

// Reads the real content file by way of the source directory the build supplies as a macro. If the
// file can't be opened the text comes back empty, so callers must check the parse result before
// using the catalogue.
std::string ShippedCatalogue() {
    std::ifstream file(std::string(KORVO_TESTING_SOURCE_DIR) + "/content/config/CharacterItems.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ShippedItems : public ItemWorld {};

TEST_F(ShippedItems, TheSwordAndTheShieldAreMeleeWeaponsOfTheirOwnSlotsAndIds) {
    const auto parsed = ItemCatalogue::Parse(ShippedCatalogue());
    ASSERT_TRUE(parsed.Succeeded()) << parsed.Error;
    parsed.Catalogue->RegisterAll(ItemIdentifierRegistry::Current());
    struct Case {
        const char* id;
        std::uint32_t itemId;
        int slot;
        float damage;
    };
    for (const Case test : {Case{"sword", 101, 0, 20}, Case{"shield", 102, 1, 5}}) {
        const auto definition = parsed.Catalogue->Find(test.id);
        ASSERT_NE(definition, nullptr) << test.id;
        EXPECT_EQ(definition->GetItemId(), test.itemId) << test.id;
        // Compares pointers: the registry must lead to the very definition the catalogue holds and
        // not to an equal copy.
        EXPECT_EQ(ItemIdentifierRegistry::Current().Get(test.itemId)->GetDefinitionPtr(), definition) << test.id;
        // Slot -1 leaves the choice to the definition, which is why the item is then looked for in
        // the slot the content should have named.
        ASSERT_TRUE(_inventory->PickupItem(ItemIdentifier(definition), -1, 1, true, true)) << test.id;
        CharacterItem* item = _inventory->GetActiveCharacterItem(test.slot);
        ASSERT_NE(item, nullptr) << test.id;
        EXPECT_EQ(item->GetId(), test.id);
        auto* melee = dynamic_cast<MeleeAction*>(item->GetItemAction(0));
        ASSERT_NE(melee, nullptr) << test.id;

        Health& target = AddTarget({5, 1, 6.4f});
        // The pickup does not go through the fixture's Equip, so its calls are cleared here.
        _network->Calls.clear();
        EXPECT_TRUE(melee->UseItem()) << test.id;
        EXPECT_EQ(HealthOf(target), 100 - test.damage) << test.id;
        // Both weapons have the same melee groups, so only the slot differs: the sword reports
        // "0/0/4 1" and the shield "1/0/4 1".
        const std::string at = std::to_string(test.slot) + "/0/";
        EXPECT_EQ(_network->Calls, (std::vector<std::string>{"InvokeMeleeImpactModules " + at + "4 1",
                                                             "InvokeMeleeAttackModule " + at + "2/0",
                                                             "InvokeMeleeAttackEffectModule " + at + "3/0"}))
            << test.id;
        Engine::GameObject::DestroyImmediate(target.GetGameObject());
    }
}

TEST(ItemCatalogueParse, RefusesWhatItCannotReadWhole) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    for (const Case& test : {
             // The messages name the item by its id, or by its index from 0 when it has none, and
             // a duplicate is blamed on the later item. 4294967296 is 2 to the power 32, the first
             // number too large for an item id.
             Case{"malformed", R"({"Items": [)", "malformed item catalogue"},
             Case{"no list", R"({"Things": []})", "no \"Items\" list"},
             Case{"no id", R"({"Items": [{"Name": "x"}]})", "item 0 has no \"Id\""},
             Case{"an id twice", R"({"Items": [{"Id": "a"}, {"Id": "a"}]})", "item \"a\" is given twice"},
             Case{"an item id twice", R"({"Items": [{"Id": "a", "ItemId": 5}, {"Id": "b", "ItemId": 5}]})",
                  "item \"b\" has the item id 5"},
             Case{"an item id beyond 32 bits", R"({"Items": [{"Id": "a", "ItemId": 4294967296}]})",
                  "\"ItemId\" is not a 32-bit unsigned number"},
             Case{"a member of the wrong type", R"({"Items": [{"Id": "a", "SlotId": "left"}]})",
                  "\"SlotId\" is not a whole number"},
             Case{"an unknown action", R"({"Items": [{"Id": "a", "Actions": [{"Type": "Laser"}]}]})",
                  "unknown action type \"Laser\""},
         }) {
        const auto parsed = ItemCatalogue::Parse(test.json);
        EXPECT_FALSE(parsed.Succeeded()) << test.name;
        // Looks for the text anywhere in the error, so the parser may add more around it.
        EXPECT_NE(parsed.Error.find(test.error), std::string::npos) << test.name << ": " << parsed.Error;
    }
    // An id is enough for a valid item. The item id then comes from the hash of that text and the
    // slot stays at -1.
    const auto plain = ItemCatalogue::Parse(R"({"Items": [{"Id": "hat"}]})");
    ASSERT_TRUE(plain.Succeeded());
    EXPECT_EQ(plain.Catalogue->Find("hat")->GetItemId(), StableItemId("hat"));
    EXPECT_EQ(plain.Catalogue->Find("hat")->SlotId, -1);
    EXPECT_EQ(plain.Catalogue->Find("cap"), nullptr);
}

}  // namespace
}  // namespace Platform::Character::Testing
