/*
 * Runs a networked character on three peers, Ada, the server and Ben, and checks that what its
 * owner does locally appears on the other copies through a single call. The tests spawn a
 * character for Ada, let the session settle, then compare the state of the copies with the names
 * of the calls recorded for them. The owner's own list has to stay empty, since a call that came
 * back to her would show there.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemActions.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/ModelManager.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/tests/Character/NetCharacterSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using namespace Platform::Character;
using Platform::Engine::GameObject;
namespace Calls = NetworkCharacterCalls;

// The id doubles as the name. The definition is registered before it is returned, so no loadout
// can hold an unregistered one. The MeleeAction is added by the callback when a CharacterItem is
// built, not here.
std::shared_ptr<ItemDefinition> Melee(const std::string& id, std::uint32_t itemId, int slot) {
    auto definition = std::make_shared<ItemDefinition>();
    definition->Id = id;
    definition->Name = id;
    definition->ItemId = itemId;
    definition->SlotId = slot;
    definition->BuildCharacterItem = [](CharacterItem& item) { item.AddItemAction<MeleeAction>(); };
    ItemIdentifierRegistry::Current().Register(definition);
    return definition;
}

// Every copy of a character has the sword and the shield as its default loadout, as the
// player template gives it.
class LoadoutSession : public NetCharacterSession {
public:
    LoadoutSession() {
        Sword = Melee("sword", 101, 0);
        Shield = Melee("shield", 102, 1);
        // The lambda reads Sword and Shield through this when it runs, so both must be assigned
        // before the first character is dressed, and that character must have an Inventory.
        Dress = [this](GameObject& character) {
            auto& inventory = *character.GetComponent<Inventory>();
            inventory.DefaultLoadout = {{Sword, 1, false}, {Shield, 1, false}};
        };
    }
    static int Amount(GameObject& character, const std::shared_ptr<ItemDefinition>& definition) {
        return character.GetComponent<Inventory>()->GetItemIdentifierAmount(ItemIdentifier(definition));
    }
    std::shared_ptr<ItemDefinition> Sword, Shield;
};

TEST(NetworkCharacterLoadoutTests, TheOwnersCopyLoadsItsLoadoutOnceAtItsSpawnAndEveryOtherCopyHoldsTheSame) {
    LoadoutSession s;
    const std::uint32_t id = s.Spawn(s.Ada().Player());
    s.Settle();
    for (CharacterPeer* peer : {&s.Ada(), &s.Server(), &s.Ben()}) {
        SCOPED_TRACE(peer == &s.Ada() ? "Ada" : peer == &s.Server() ? "server" : "Ben");
        EXPECT_EQ(LoadoutSession::Amount(peer->Character(id), s.Sword), 1);
        EXPECT_EQ(LoadoutSession::Amount(peer->Character(id), s.Shield), 1);
        EXPECT_EQ(peer->Character(id).GetComponent<Inventory>()->GetActiveCharacterItem(0), nullptr)
            << "held, none equipped";
    }
    // The others took it from the owner's one call, not a load of their own.
    EXPECT_TRUE(s.Ada().CallNames(id).empty());
    // Comparing the whole list also rules out a second load: two calls would give two names.
    EXPECT_EQ(s.Server().CallNames(id), std::vector<std::string>{Calls::LoadDefaultLoadout});
    EXPECT_EQ(s.Ben().CallNames(id), std::vector<std::string>{Calls::LoadDefaultLoadout});
}

TEST(NetworkCharacterLoadoutTests, AModelSwitchOfTheOwnersModelManagerReachesTheOthersAndTheirReplaysSendNothing) {
    LoadoutSession s;
    // The lists compared below hold ChangeModels alone, so the loadout call of the spawn must no
    // longer be in them once SpawnSettled returns.
    const std::uint32_t id = s.SpawnSettled(s.Ada().Player());
    auto& models = *s.Ada().Character(id).GetComponent<ModelManager>();
    // Index 1 needs a character with at least two models, and it is the index the other copies
    // must report.
    models.SwitchCharacterModel(*models.GetModels()[1]);
    s.Settle();
    for (CharacterPeer* peer : {&s.Server(), &s.Ben()}) {
        EXPECT_EQ(peer->CallNames(id), std::vector<std::string>{Calls::ChangeModels});
        EXPECT_EQ(peer->Character(id).GetComponent<ModelManager>()->ActiveModelIndex(), 1);
    }
    EXPECT_TRUE(s.Ada().CallNames(id).empty()) << "a replay is never sent back";
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
