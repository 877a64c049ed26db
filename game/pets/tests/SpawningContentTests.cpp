/*
 * Checks the pet content tables and builders directly, without a session or a spawning service.
 * The kinds, the networked types and the templates are read as parallel lists: the first two types
 * follow the order of the kinds and the third is the food. The tests build real objects under a
 * parent in a loaded scene and look at which components they carry, so a change to one list must
 * be matched in the others.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Ai/AISystem.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkTransform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/Spawning/PetFoodSpawnPublisher.h"
#include "game/pets/Spawning/PetNetworkTransform.h"
#include "game/pets/Spawning/PetSpawnPublisher.h"
#include "game/pets/Spawning/PetsContent.h"
#include "game/pets/api/IFeedablePet.h"
#include "game/pets/api/PetFood.h"
#include "game/pets/api/PetNetworkType.h"
#include "game/pets/api/PetShopItem.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::Pets::Tests {
namespace {

using Platform::Engine::GameObject;

class SpawningContentTest : public ::testing::Test {
protected:
    // The scene is registered with an empty builder before it is loaded, so the "Pets" object made
    // here is the only thing the fixture puts in it.
    SpawningContentTest() {
        engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("World");
        parent = &scene->CreateGameObject("Pets").GetTransform();
    }

    Platform::Testing::SteppedEngine engine;
    // Non-owning pointers into the engine's scene; the engine is declared above them and owns what
    // they point to.
    Platform::Engine::Scene* scene = nullptr;
    Platform::Engine::Transform* parent = nullptr;
};

// Two kinds, one priced in "Pet Food" and one in coins; each template is a whole pet:
// its figure's four legs, agent, element, eat state, the point its menu follows, and in a
// shared world its binding, spawn publisher and networked pose.
TEST_F(SpawningContentTest, EachKindBuildsAWholePet) {
    const auto& kinds = PetsContent::Kinds();
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].Item->RequiredCurrencyType, Game::Economy::GameCurrencyType::PetFood);
    EXPECT_EQ(kinds[1].Item->RequiredCurrencyType, Game::Economy::GameCurrencyType::Coin);
    for (const auto& kind : kinds) {
        // Both variants of both kinds are built, four pets in all under the same parent, each with
        // its own trace text such as the kind's name followed by " networked".
        for (const bool networked : {false, true}) {
            SCOPED_TRACE(kind.Item->Name + (networked ? " networked" : ""));
            GameObject& pet = PetsContent::CreatePet(*parent, kind, networked);
            auto* feedable = pet.GetComponent<IFeedablePet>();
            ASSERT_NE(feedable, nullptr);
            // Compares against the kind's own item, so a pet built with another kind's item fails
            // even if the two look alike.
            EXPECT_EQ(feedable->DataContext(), kind.Item);
            EXPECT_NE(pet.GetComponent<Platform::Ai::AISystem>(), nullptr);
            EXPECT_NE(pet.GetComponent<Game::World::IInteractableWorldElement>(), nullptr);
            EXPECT_NE(pet.GetComponent<Game::UI::IFollowable3DEntityBy2D>(), nullptr);
            auto* animator = pet.GetComponent<Platform::Engine::Animator>();
            ASSERT_NE(animator, nullptr);
            // Play has to report success, which ties the EatState constant to a state the pet's
            // animator accepts.
            EXPECT_TRUE(animator->Play(PetsContent::EatState));
            int legs = 0;
            const Platform::Engine::Transform* figure = pet.GetTransform().Find("Figure");
            ASSERT_NE(figure, nullptr);
            for (int i = 0; i < figure->ChildCount(); ++i) {
                // Legs are counted by name among the direct children of "Figure"; a leg nested
                // deeper or named without the "Leg" ending would not count.
                legs += figure->GetChild(i)->GetGameObject().GetName().ends_with("Leg") ? 1 : 0;
            }
            EXPECT_EQ(legs, 4);
            // Comparing presence with the flag checks both directions: the networked pet must have
            // the component and the single player one must not.
            EXPECT_EQ(pet.GetComponent<PetSpawnPublisher>() != nullptr, networked);
            EXPECT_EQ(pet.GetComponent<PetNetworkTransform>() != nullptr, networked);
            auto* binding = pet.GetComponent<Game::Multiplayer::NetworkObjectComponent>();
            EXPECT_EQ(binding != nullptr, networked);
            // Guarded because the single player pet has no binding, and a failed EXPECT above does
            // not stop the test.
            if (binding) {
                EXPECT_EQ(binding->typeName, kind.NetworkTypeName);
            }
        }
    }
    GameObject& food = PetsContent::CreateFood(*parent, true);
    EXPECT_NE(food.GetComponent<PetFood>(), nullptr);
    EXPECT_NE(food.GetComponent<PetFoodSpawnPublisher>(), nullptr);
}

// Every kind's networked type carries the pets' calls and state beside the spawn place; the
// food's carries the pet it is for.
TEST_F(SpawningContentTest, TheNetworkedTypesCarryThePetsStateAndCalls) {
    const auto types = PetsContent::NetworkTypes();
    ASSERT_EQ(types.size(), 3u);
    // Looks a property up by name alone; its position and its other settings are not checked.
    auto has = [](const Platform::Net::NetworkObjectTypeInfo& type, const std::string& property) {
        return std::any_of(type.Properties.begin(), type.Properties.end(),
                           [&property](const auto& info) { return info.Name == property; });
    };
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(types[i].Name, PetsContent::Kinds()[i].NetworkTypeName);
        EXPECT_TRUE(has(types[i], PetNetworkType::NetworkOwner));
        EXPECT_TRUE(has(types[i], Game::Multiplayer::NetworkObjectSpawnPublisher::SpawnPositionProperty));
        EXPECT_TRUE(has(types[i], Platform::Net::NetworkTransform::DefaultProperty));
        // Only the number of calls is compared with the shared pet type, so a call added there
        // must reach both kinds.
        EXPECT_EQ(types[i].Calls.size(), PetNetworkType::Info().Calls.size());
    }
    EXPECT_EQ(types[2].Name, PetsContent::FoodTypeName);
    EXPECT_TRUE(has(types[2], PetFoodSpawnPublisher::PetNetObjProperty));
    // Food has no networked pose among its properties, unlike the pets.
    EXPECT_FALSE(has(types[2], Platform::Net::NetworkTransform::DefaultProperty));
}

// Each networked type has its template for the session's provider, which builds the
// networked object of that type.
TEST_F(SpawningContentTest, EachNetworkedTypeHasItsTemplate) {
    const auto types = PetsContent::NetworkTypes();
    const auto templates = PetsContent::NetworkTemplates();
    // Fatal, since the loop below indexes templates with the positions of types.
    ASSERT_EQ(templates.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types[i].Name);
        EXPECT_EQ(templates[i].TypeName, types[i].Name);
        // Fatal as well, so an entry without a builder ends the test before the call on the next
        // line.
        ASSERT_TRUE(templates[i].Build);
        GameObject& built = templates[i].Build(*parent);
        auto* binding = built.GetComponent<Game::Multiplayer::NetworkObjectComponent>();
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(binding->typeName, types[i].Name);
    }
}

}  // namespace
}  // namespace Game::Pets::Tests
