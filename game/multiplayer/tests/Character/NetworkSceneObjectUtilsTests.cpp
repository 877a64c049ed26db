/*
 * Checks the translation between scene objects and the compact ids that stand for them on the
 * network, in both directions, and the caches that speed up the way back. The fixture builds a
 * server session with one character, two items with visible objects and a marked crate. The tests
 * turn objects into ids, resolve ids with and without a parent, and use the search and cache
 * counters to tell a cached answer from a fresh search. Destroying objects and shutting the runner
 * down then shows when cached entries are let go.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/ObjectIdentifier.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Character/NetworkSceneObjectUtils.h"
#include "game/multiplayer/tests/Character/NetCharacterSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using namespace Platform::Character;
using Platform::Engine::GameObject;

// A server and Ada, her character holding a lantern (slot 0, equipped) and a rope (held),
// each shown by an object of its own, and a crate marked 77 in the scene.
class SceneObjectSession : public ::testing::Test {
protected:
    // The item definitions are registered before the pickups that refer to them, and the character
    // is spawned before its inventory can be filled.
    SceneObjectSession() {
        Lantern = Item("Lantern", 0);
        Rope = Item("Rope", 1);
        Character = s.Spawn(s.Ada().Player());
        GameObject& ada = s.Server().Character(Character);
        auto& inventory = *ada.GetComponent<Inventory>();
        // Apart from item and slot, the two pickups differ in the fifth argument alone: true
        // equips the lantern, false leaves the rope merely held.
        inventory.PickupItem(ItemIdentifier(Lantern), 0, 1, true, true, false);
        inventory.PickupItem(ItemIdentifier(Rope), 1, 1, true, false, false);
        for (CharacterItem* item : inventory.GetAllCharacterItems()) {
            auto& shown = s.scene->CreateGameObject(item->GetId() + " shown");
            // Placed under the character, because an item's id is made of item and slot and has a
            // meaning only relative to the one who carries it.
            shown.GetTransform().SetParent(&ada.GetTransform());
            item->VisibleObject = &shown;
        }
        Crate = &s.scene->CreateGameObject("Crate");
        Crate->AddComponent<ObjectIdentifier>()->ID = 77;
    }
    static std::shared_ptr<ItemDefinition> Item(std::string id, int slot) {
        auto definition = std::make_shared<ItemDefinition>();
        // The id is copied here and moved into the name on the next line; in the other order the
        // copy would be taken from a moved-from string.
        definition->Id = id;
        definition->Name = std::move(id);
        definition->SlotId = slot;
        ItemIdentifierRegistry::Current().Register(definition);
        return definition;
    }
    // Passing -1 instead of a slot finds the lantern in slot 0 and the rope in slot 1 alike. The
    // result is dereferenced unchecked, so the character must carry the item.
    CharacterItem& ItemOf(const std::shared_ptr<ItemDefinition>& definition) {
        return *s.Server().Character(Character).GetComponent<Inventory>()->GetCharacterItem(ItemIdentifier(definition),
                                                                                            -1);
    }
    // Looked up again on each call rather than stored, which the cache test needs to get the
    // instance in force after a shutdown.
    NetworkSceneObjectUtils& Utils() { return NetworkSceneObjectUtils::Of(s.Server().Runner()); }

    NetCharacterSession s{Platform::Net::GameMode::Server, 1};
    std::shared_ptr<ItemDefinition> Lantern, Rope;
    std::uint32_t Character = 0;
    GameObject* Crate = nullptr;
};

TEST_F(SceneObjectSession, AnObjectIsNamedByItsNetworkIdItsIdentifierOrItsItemAndSlot) {
    GameObject& ada = s.Server().Character(Character);
    auto& stray = s.scene->CreateGameObject("Stray");
    Platform::Testing::ScopedRecordingLogHandler log;
    struct Case {
        const char* What;
        GameObject* Object;
        NetworkEntitySlotId Id;
        bool Found;
    };
    // A null object and an object without any identity both give the empty id and false, but the
    // null one stays silent; that is why one warning is expected after six cases.
    const Case cases[] = {
        {"none", nullptr, NetworkEntitySlotId::Empty(), false},
        {"a networked object", &ada, NetworkEntitySlotId::FromNetworkId(Character), true},
        {"an identifier", Crate, NetworkEntitySlotId::FromObjectId(77), true},
        {"an equipped item", ItemOf(Lantern).VisibleObject.Get(),
         NetworkEntitySlotId::FromObject(ItemIdentifier(Lantern).ID(), 0), true},
        {"a held item", ItemOf(Rope).VisibleObject.Get(), NetworkEntitySlotId::FromObject(ItemIdentifier(Rope).ID(), 1),
         true},
        {"an object of nothing", &stray, NetworkEntitySlotId::Empty(), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const auto [id, found] = NetworkSceneObjectUtils::GetID(test.Object);
        EXPECT_EQ(id, test.Id) << id.ToString();
        EXPECT_EQ(found, test.Found);
    }
    EXPECT_EQ(log.Count(Platform::Log::LogType::Warning), 1u) << "only the object of nothing is warned of";
    // The way back: the rope's item id and slot, looked up under its carrier, give the object that
    // GetID was asked about.
    EXPECT_EQ(Utils().RetrieveSceneObject(&ada, NetworkEntitySlotId::FromObject(ItemIdentifier(Rope).ID(), 1)),
              ItemOf(Rope).VisibleObject.Get());
    EXPECT_EQ(Utils().RetrieveSceneObject(nullptr, NetworkEntitySlotId::FromObject(ItemIdentifier(Rope).ID(), 1)),
              nullptr)
        << "a slot without a parent names nothing";
}

TEST_F(SceneObjectSession, AnObjectIdOf0NamesTheNetworkedObjectEvenWhereAnIdentifierWasLeftAt0) {
    // Its ID keeps the default of 0, the same object id that a purely networked id carries.
    // Resolving by object id first would return this object in place of the character.
    s.scene->CreateGameObject("Unset").AddComponent<ObjectIdentifier>();
    GameObject& ada = s.Server().Character(Character);
    EXPECT_EQ(Utils().RetrieveSceneObject(nullptr, NetworkEntitySlotId::FromNetworkId(Character)), &ada);
    EXPECT_EQ(Utils().RetrieveSceneObject(&ada, NetworkEntitySlotId::FromNetworkId(Character)), &ada);
    // Neither lookup, with or without a parent, fell back to searching for identifiers.
    EXPECT_EQ(Utils().Searches(), 0);
}

TEST_F(SceneObjectSession, TheCachesKeepOnlyWhatTheyFoundForgetWhatWentAndEndWithTheSession) {
    NetworkSceneObjectUtils& utils = Utils();
    // Ids 900, 901 and 902 match nothing. If misses were stored, ids sent by a peer could make the
    // cache grow without limit.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(utils.RetrieveSceneObject(nullptr, NetworkEntitySlotId::FromObjectId(900 + i)), nullptr);
    EXPECT_EQ(utils.CachedSceneIdentifiers(), 0u) << "invented ids grow nothing";
    EXPECT_EQ(utils.RetrieveSceneObject(nullptr, NetworkEntitySlotId::FromObjectId(77)), Crate);
    // Taken after the first successful lookup, so the comparison below covers the second one
    // alone.
    const int searches = utils.Searches();
    EXPECT_EQ(utils.RetrieveSceneObject(nullptr, NetworkEntitySlotId::FromObjectId(77)), Crate);
    EXPECT_EQ(utils.Searches(), searches) << "found in the cache";

    // Destroyed immediately, not at the end of a frame, so the cached entry is already stale at
    // the next lookup. The replacement has the same ID 77 but is a different object.
    GameObject::DestroyImmediate(*Crate);
    auto& replacement = s.scene->CreateGameObject("Crate again");
    replacement.AddComponent<ObjectIdentifier>()->ID = 77;
    EXPECT_EQ(utils.RetrieveSceneObject(nullptr, NetworkEntitySlotId::FromObjectId(77)), &replacement)
        << "a destroyed identifier is searched for again";

    auto& parent = s.scene->CreateGameObject("Parent");
    auto& child = s.scene->CreateGameObject("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<ObjectIdentifier>()->ID = 5;
    // A lookup with a parent is cached in a map for that parent, counted separately from the
    // scene-wide identifiers.
    EXPECT_EQ(utils.RetrieveSceneObject(&parent, NetworkEntitySlotId::FromObjectId(5)), &child);
    EXPECT_EQ(utils.CachedParents(), 1u);
    GameObject::DestroyImmediate(parent);
    // Finds nothing, yet still creates a map for its parent while clearing out the destroyed one:
    // 1 + 1 - 1 leaves 1. Without the clearing the count would be 2.
    EXPECT_EQ(utils.RetrieveSceneObject(&replacement, NetworkEntitySlotId::FromObjectId(6)), nullptr);
    EXPECT_EQ(utils.CachedParents(), 1u) << "the gone parent's map was dropped, the new one's kept";

    s.Server().Runner().Shutdown();
    s.Settle();
    // Asks for the instance anew; the reference taken at the top belongs to the session that has
    // just ended and is not used after the shutdown.
    EXPECT_EQ(Utils().CachedSceneIdentifiers(), 0u) << "a new session starts with nothing";
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
