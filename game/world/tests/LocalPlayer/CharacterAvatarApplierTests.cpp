/*
 * Checks how an avatar id becomes model switches on a character. The fixture builds a root with a
 * recording model manager and three variants; a test makes an applier over a root transform,
 * applies an avatar and reads the recorded switches. The applier gathers its variants when it is
 * constructed, so the hierarchy has to be complete by then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/ILogHandler.h"
#include "game/character/api/CharacterVariantIdentifier.h"
#include "game/character/api/ICharacterModelManager.h"
#include "game/character/api/testing/FakeCharacterModelManager.h"
#include "game/shop/api/ShopItems.h"
#include "game/world/LocalPlayer/CharacterAvatarApplier.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Game::Character::CharacterVariantIdentifier;
using Game::Character::Testing::FakeCharacterModelManager;
using Platform::Engine::GameObject;

// An avatar of the shop with the given id.
Game::Shop::PlayerCharacterAvatar Avatar(std::string id) {
    Game::Shop::PlayerCharacterAvatar avatar;
    avatar.Id = std::move(id);
    return avatar;
}

// A character root with its model manager and variants: "knight" directly below, an
// inactive "wizard" deeper down, and a second "knight" (two parts of one look).
class AvatarApplier : public ::testing::Test {
protected:
    AvatarApplier() : Root(World.Create("Character")) {
        Manager = Root.AddComponent<FakeCharacterModelManager>();
        Knight = &Variant("Knight", "knight", Root.GetTransform());
        GameObject& models = World.Create("Models", &Root.GetTransform());
        Wizard = &Variant("Wizard", "wizard", models.GetTransform());
        // Being inactive, it would be missed by a search over active objects alone, which would
        // find two variants instead of three.
        Wizard->SetActive(false);
        // Shares its id with the first knight, so applying "knight" must give two switches.
        KnightCape = &Variant("Knight cape", "knight", models.GetTransform());
    }
    GameObject& Variant(const std::string& name, const std::string& id, Platform::Engine::Transform& parent) {
        GameObject& variant = World.Create(name, &parent);
        variant.AddComponent<CharacterVariantIdentifier>()->SetId(id);
        return variant;
    }
    // Returns the models in the order they were switched, so comparisons with the result check the
    // order as well, for example the knight before its cape.
    std::vector<GameObject*> SwitchedModels() const {
        std::vector<GameObject*> models;
        for (const auto& change : Manager->switches) {
            EXPECT_TRUE(change.fromServer) << "the controller must not forward the change itself";
            models.push_back(change.model);
        }
        return models;
    }

    // Declared before Root because members are initialised in declaration order and Root is
    // created from it.
    Game::World::Testing::WorldScene World;
    GameObject& Root;
    FakeCharacterModelManager* Manager = nullptr;
    GameObject* Knight = nullptr;
    GameObject* Wizard = nullptr;
    GameObject* KnightCape = nullptr;
};

TEST_F(AvatarApplier, EveryVariantOfTheAvatarIsSwitchedToInactiveOnesIncluded) {
    CharacterAvatarApplier applier(Root.GetTransform());
    EXPECT_EQ(applier.VariantCount(), 3);

    const auto knight = Avatar("knight");
    applier.ApplyAvatar(&knight);
    EXPECT_EQ(SwitchedModels(), (std::vector<GameObject*>{Knight, KnightCape}));

    // The manager keeps adding to its list. Without the clear, the next check would see the two
    // knights ahead of the wizard.
    Manager->switches.clear();
    const auto wizard = Avatar("wizard");
    applier.ApplyAvatar(&wizard);
    EXPECT_EQ(SwitchedModels(), std::vector<GameObject*>{Wizard});
}

TEST_F(AvatarApplier, NoAvatarOrAnUnknownOneSwitchesNothing) {
    CharacterAvatarApplier applier(Root.GetTransform());
    applier.ApplyAvatar(nullptr);
    const auto unknown = Avatar("Knight");  // ids compare exactly
    applier.ApplyAvatar(&unknown);
    EXPECT_TRUE(Manager->switches.empty());
    // A missing or unmatched avatar is an ordinary case, so it must not leave a warning either.
    EXPECT_TRUE(World.Log.Entries().empty());
}

TEST_F(AvatarApplier, VariantsAreCollectedOnceAndDestroyedOnesAreSkipped) {
    CharacterAvatarApplier applier(Root.GetTransform());
    // Its id matches, but it joins after the applier was built and so must not be switched.
    Variant("Late knight", "knight", Root.GetTransform());
    // Already collected at this point, so the applier holds an entry for an object that no longer
    // exists.
    GameObject::DestroyImmediate(*KnightCape);

    applier.ApplyAvatarId("knight");
    EXPECT_EQ(SwitchedModels(), std::vector<GameObject*>{Knight});
    // Three were collected, the cape is gone and the late knight was never counted: 3 - 1 = 2.
    EXPECT_EQ(applier.VariantCount(), 2) << "the knight and the wizard";
}

TEST_F(AvatarApplier, WithoutAModelManagerNothingIsSwitchedAndItIsLogged) {
    GameObject& bare = World.Create("Bare");
    // A matching variant makes sure that the missing manager, and not an unknown id, is what stops
    // the switch.
    Variant("Knight", "knight", bare.GetTransform());
    CharacterAvatarApplier applier(bare.GetTransform());
    applier.ApplyAvatarId("knight");
    EXPECT_TRUE(World.Log.Contains(Platform::Log::LogType::Warning, "no model manager on the character Bare"));

    // Here the manager still exists at construction and disappears before the avatar is applied,
    // so its absence has to be noticed at that later moment.
    CharacterAvatarApplier gone(Root.GetTransform());
    GameObject::DestroyComponentImmediate(*Manager);
    gone.ApplyAvatarId("knight");
    EXPECT_TRUE(World.Log.Contains(Platform::Log::LogType::Warning, "no model manager on the character Character"));
}

}  // namespace
}  // namespace Game::World
