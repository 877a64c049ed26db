/*
 * Publishes shop purchase events on a message bus and compares the avatar variants that a
 * character's model manager is then told to switch to. The fixture builds a container with the
 * bus, the purchase broker and a fake local player; a test creates characters, creates the
 * component through injection and then buys. The fake manager records the switches, and the tests
 * read them back by variant id. No frame is stepped between a purchase and its check, so the tests
 * rely on the switch happening within the publish call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/ILogHandler.h"
#include "game/character/api/CharacterVariantIdentifier.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/character/api/testing/FakeCharacterModelManager.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/api/ShopItems.h"
#include "game/world/LocalPlayer/RoamingCharacterAvatarUser.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Game::Character::CharacterVariantIdentifier;
using Game::Character::Testing::FakeCharacterModelManager;
using Game::Shop::InGameShopItemPurchasedEventArgs;
using Game::Shop::InGameShopType;
using Platform::Engine::GameObject;

// A character root with its model manager and one variant object per avatar id.
struct Character {
    // Both pointers are borrowed from the scene. The manager is a component of Root, so neither
    // may be used once Root is destroyed.
    GameObject* Root = nullptr;
    FakeCharacterModelManager* Manager = nullptr;

    // The variants switched to so far, by id.
    std::vector<std::string> SwitchedIds() const {
        // The record is read without being cleared, so a second call returns the earlier ids
        // again, followed by the new ones.
        std::vector<std::string> ids;
        for (const auto& change : Manager->switches) {
            EXPECT_TRUE(change.fromServer) << "the controller must not forward the change itself";
            // The id comes from the object handed to the manager, so the check covers the object
            // itself; it must still exist when this runs.
            ids.push_back(change.model->GetComponent<CharacterVariantIdentifier>()->Id());
        }
        return ids;
    }
};

// The caller picks the concrete item type here and Buy takes it as a pointer to the base, so the
// type is still there at run time to be told apart.
template <class Item>
std::shared_ptr<Item> ItemWithId(const std::string& id) {
    auto item = std::make_shared<Item>();
    item->Id = id;
    return item;
}

// The purchase broker and the local character (none until a test gives one) in a root
// container, and the component on an object of its own, injected as a scene's objects are.
class RoamingCharacterAvatarUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Di::ContainerBuilder builder;
        const auto options = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<InGameShopItemPurchasedEventArgs>(builder, options);
        // The container and the test share this one fake, so a character assigned to it after the
        // build is what the component finds at its next look.
        builder.RegisterInstance(localPlayer).As<Game::Character::IRoamingPlayer>();
        container = builder.Build();
        // The publisher comes from the same container that later injects the component, otherwise
        // the two would be on different brokers.
        purchases = container->Resolve<Platform::Bus::IPublisher<InGameShopItemPurchasedEventArgs>>();
    }
    // The world is a member and is destroyed after TearDown, so the container is disposed while
    // the scene objects still exist.
    void TearDown() override { container->Dispose(); }

    Character MakeCharacter(const std::string& name) {
        Character character;
        character.Root = &world.Create(name);
        character.Manager = character.Root->AddComponent<FakeCharacterModelManager>();
        // Each character gets the same two ids under its own root, so a switch on the wrong
        // character shows as an entry in that character's record.
        for (const char* id : {"knight", "wizard"}) {
            world.Create(name + " " + id, &character.Root->GetTransform())
                .AddComponent<CharacterVariantIdentifier>()
                ->SetId(id);
        }
        return character;
    }
    RoamingCharacterAvatarUser& MakeUser(Platform::Engine::Transform* characterRoot = nullptr) {
        GameObject& object = world.Create("RoamingCharacterAvatarUser");
        auto* user = object.AddComponent<RoamingCharacterAvatarUser>();
        // Set before the injection, so the component already has its configuration when its
        // dependencies arrive. Null leaves it to follow the local player.
        user->characterRoot = characterRoot;
        container->InjectGameObject(object);
        return *user;
    }
    void Buy(std::shared_ptr<Game::Shop::BaseInGameShopItem> item, InGameShopType shop) {
        purchases->Publish(InGameShopItemPurchasedEventArgs(std::move(item), shop));
    }
    void BuyAvatar(const std::string& id) {
        Buy(ItemWithId<Game::Shop::PlayerCharacterAvatar>(id), InGameShopType::Avatars);
    }

    Game::World::Testing::WorldScene world;
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> localPlayer =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Bus::IPublisher<InGameShopItemPurchasedEventArgs>> purchases;
};

TEST_F(RoamingCharacterAvatarUserTest, OnlyAnAvatarBoughtInTheAvatarShopIsShown) {
    struct Case {
        const char* Name;
        std::shared_ptr<Game::Shop::BaseInGameShopItem> Item;
        InGameShopType Shop;
    };
    // The ids are those of a real variant, so a wrongly accepted item would leave a switch in the
    // record. The first row has the wrong item and shop, the next two have one of them wrong, and
    // the last has no item at all.
    const Case ignored[] = {
        {"a tower effect with an avatar's id", ItemWithId<Game::Shop::TowerDeco>("knight"),
         InGameShopType::TowerEffects},
        {"equipment announced by the avatar shop", ItemWithId<Game::Shop::EquipmentShopItem>("knight"),
         InGameShopType::Avatars},
        {"an avatar announced by another shop", ItemWithId<Game::Shop::PlayerCharacterAvatar>("knight"),
         InGameShopType::Equipment},
        {"no item", nullptr, InGameShopType::Avatars},
    };
    Character character = MakeCharacter("Character");
    localPlayer->character = character.Root;
    MakeUser();

    for (const Case& purchase : ignored) {
        SCOPED_TRACE(purchase.Name);
        Buy(purchase.Item, purchase.Shop);
        EXPECT_TRUE(character.SwitchedIds().empty());
    }
    BuyAvatar("wizard");
    // One entry after five purchases shows that the four ignored ones left nothing and that the
    // component still listens after them.
    EXPECT_EQ(character.SwitchedIds(), std::vector<std::string>{"wizard"});
    // Ignored purchases are silent too, the one without an item included.
    EXPECT_TRUE(world.Log.Entries().empty());
}

TEST_F(RoamingCharacterAvatarUserTest, AConfiguredCharacterIsSwitchedWhateverTheLocalPlayerIs) {
    Character configured = MakeCharacter("Configured");
    Character local = MakeCharacter("Local");
    localPlayer->character = local.Root;
    MakeUser(&configured.Root->GetTransform());

    BuyAvatar("knight");
    EXPECT_EQ(configured.SwitchedIds(), std::vector<std::string>{"knight"});
    EXPECT_TRUE(local.SwitchedIds().empty());
}

// Without a configured character the component follows the local player's: none is
// logged and shown nothing; each later character gets its own variants switched.
TEST_F(RoamingCharacterAvatarUserTest, WithoutAConfiguredCharacterTheLocalCharacterOfTheMomentIsSwitched) {
    // The component is created once, before either character exists, so it has to look the
    // character up at each purchase instead of keeping the first answer.
    MakeUser();
    BuyAvatar("knight");
    EXPECT_TRUE(world.Log.Contains(Platform::Log::LogType::Warning,
                                   "there is no local character; avatar knight is not applied"));

    Character first = MakeCharacter("First");
    localPlayer->character = first.Root;
    BuyAvatar("knight");
    EXPECT_EQ(first.SwitchedIds(), std::vector<std::string>{"knight"});

    // The first character despawns and another spawns in its place.
    GameObject::DestroyImmediate(*first.Root);
    Character second = MakeCharacter("Second");
    // Until this assignment the fake still points to the destroyed root, so it must come before
    // the next purchase.
    localPlayer->character = second.Root;
    BuyAvatar("wizard");
    EXPECT_EQ(second.SwitchedIds(), std::vector<std::string>{"wizard"});
}

}  // namespace
}  // namespace Game::World
