/*
 * Builds the pets' content in code: the kinds, their figures and components, the food, and the
 * scene objects that run them. Kinds() is the single source, from which the spawn configuration,
 * the network types and the network templates are all derived, so their names agree. CreatePet
 * serves both local and networked pets, with a flag that adds the session's components. Build
 * wires the results into the lifetime scope and the services; the network types have to be
 * registered with the runner separately.
 */
#include "game/pets/Spawning/PetsContent.h"

#include <utility>

#include "Platform/Ai/AISystem.h"
#include "Platform/Ai/DirectNavigationAgent.h"
#include "Platform/Ai/NavigationAgent.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/hud/api/WorldFollow/Followable3DEntityBy2D.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/FeedablePet.h"
#include "game/pets/PetEatStateMachineBehaviour.h"
#include "game/pets/Spawning/PetEmotePlayer.h"
#include "game/pets/Spawning/PetFoodSpawnPublisher.h"
#include "game/pets/Spawning/PetFoodSpawnService.h"
#include "game/pets/Spawning/PetNetworkTransform.h"
#include "game/pets/Spawning/PetSpawnOrganiser.h"
#include "game/pets/Spawning/PetSpawnPublisher.h"
#include "game/pets/Spawning/PetSpawnService.h"
#include "game/pets/Spawning/PetsModuleLifetimeScope.h"
#include "game/pets/api/PetFood.h"
#include "game/pets/api/PetNetworkType.h"
#include "game/pets/api/PetShopItem.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"

namespace Game::Pets {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Mesh;
using Platform::Engine::PrimitiveType;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

namespace {

// "Pet Food" per level of a feeding, so that feeding costs food.
constexpr std::int32_t FeedCost = 10;
// How near a student stands to tame or feed a pet.
constexpr float InteractionDistance = 8.0f;
// The height of the point the actions menu floats at.
constexpr float MenuHeight = 1.3f;

std::shared_ptr<Platform::Engine::Material> Coloured(std::string name, Color color) {
    auto material = std::make_shared<Platform::Engine::Material>();
    material->name = std::move(name);
    material->color = color;
    return material;
}

// Position and size are local to the parent, the size being a scale on the primitive shape. The
// part is returned so that a caller can adjust it further, as the body's turn does.
GameObject& Part(GameObject& parent, const char* name, PrimitiveType shape, Vector3 at, Vector3 size,
                 std::shared_ptr<const Platform::Engine::Material> material) {
    GameObject& part = parent.GetScene()->CreateGameObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    part.GetTransform().SetLocalScale(size);
    part.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(shape));
    part.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return part;
}

std::shared_ptr<PetShopItem> Item(std::string id, std::string name, Game::Economy::GameCurrencyType currency,
                                  std::int32_t price) {
    auto item = std::make_shared<PetShopItem>();
    item->Id = std::move(id);
    item->Name = std::move(name);
    item->RequiredCurrencyType = currency;
    item->Price = price;
    return item;
}

}  // namespace

// Built on the first call and kept. Copies of a kind share its Item pointer, so all pets of one
// kind show the same shop item, and a change to it reaches every one of them.
const std::vector<PetsContent::PetKindContent>& PetsContent::Kinds() {
    // At the prices the game services' catalogue charges a server's taming
    // (tools/standin/fixtures/gameservices.json), so that the menu shows what is paid.
    static const std::vector<PetKindContent> kinds{
        {Item("pet-pup", "Pup", Game::Economy::GameCurrencyType::PetFood, 30),
         {0.78f, 0.55f, 0.32f, 1.0f},
         "NetworkPup"},
        {Item("pet-kitten", "Kitten", Game::Economy::GameCurrencyType::Coin, 200),
         {0.55f, 0.55f, 0.6f, 1.0f},
         "NetworkKitten"},
    };
    return kinds;
}

void PetsContent::BuildFigure(GameObject& pet, Color color) {
    const auto fur = Coloured("PetFur", color);
    // Half of each colour channel at full opacity: the pup's 0.78, 0.55, 0.32 gives 0.39, 0.275,
    // 0.16 for ears and tail.
    const auto dark = Coloured("PetDark", {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 1.0f});
    GameObject& figure = pet.GetScene()->CreateGameObject("Figure", &pet.GetTransform());
    // The quarter turn about x lays the capsule along z, between the head at 0.42 and the tail at
    // -0.42.
    Part(figure, "Body", PrimitiveType::Capsule, {0.0f, 0.45f, 0.0f}, {0.4f, 0.35f, 0.4f}, fur)
        .GetTransform()
        .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    Part(figure, "Head", PrimitiveType::Sphere, {0.0f, 0.72f, 0.42f}, {0.32f, 0.3f, 0.32f}, fur);
    Part(figure, "LeftEar", PrimitiveType::Cube, {-0.1f, 0.9f, 0.42f}, {0.07f, 0.12f, 0.05f}, dark);
    Part(figure, "RightEar", PrimitiveType::Cube, {0.1f, 0.9f, 0.42f}, {0.07f, 0.12f, 0.05f}, dark);
    Part(figure, "Tail", PrimitiveType::Cube, {0.0f, 0.6f, -0.42f}, {0.06f, 0.06f, 0.25f}, dark);
    const float legX = 0.13f;
    const float legZ = 0.22f;
    // On a cube of side one, a leg centred at 0.15 with a height of 0.3 reaches from 0 to 0.3, so
    // the feet rest at the pet's origin.
    Part(figure, "FrontLeftLeg", PrimitiveType::Cube, {-legX, 0.15f, legZ}, {0.09f, 0.3f, 0.09f}, fur);
    Part(figure, "FrontRightLeg", PrimitiveType::Cube, {legX, 0.15f, legZ}, {0.09f, 0.3f, 0.09f}, fur);
    Part(figure, "BackLeftLeg", PrimitiveType::Cube, {-legX, 0.15f, -legZ}, {0.09f, 0.3f, 0.09f}, fur);
    Part(figure, "BackRightLeg", PrimitiveType::Cube, {legX, 0.15f, -legZ}, {0.09f, 0.3f, 0.09f}, fur);
}

GameObject& PetsContent::CreatePet(Transform& parent, const PetKindContent& kind, bool networked,
                                   const Interactable& interactable) {
    GameObject& pet = parent.GetGameObject().GetScene()->CreateGameObject(kind.Item->Name, &parent);
    // The same kind field names the type in NetworkTypes and NetworkTemplates; the three have to
    // stay equal for a spawned type to find its object.
    if (networked) pet.AddComponent<Game::Multiplayer::NetworkObjectComponent>()->typeName = kind.NetworkTypeName;
    BuildFigure(pet, kind.BodyColor);
    auto* body = pet.AddComponent<Platform::Physics::BoxCollider>();
    // Centred at 0.5 with a height of 1.0, the box starts at the ground and ends just above the
    // ears, whose tops are at 0.96.
    body->SetCenter({0.0f, 0.5f, 0.0f});
    body->SetSize({0.5f, 1.0f, 1.0f});
    // The server walks a networked pet; a player's copy only measures its way.
    if (networked && !Base::Utils::RuntimeBuildUtils::IsServerBuild()) {
        pet.AddComponent<Platform::Ai::DirectNavigationAgent>();
    } else {
        pet.AddComponent<Platform::Ai::NavigationAgent>();
    }
    // Sits on the pet's root, so when PetSpawnPublisher moves the agent's transform the whole
    // figure goes along.
    pet.AddComponent<Platform::Ai::AISystem>();
    pet.AddComponent<Game::World::BasicInteractableWorldElement>()->maxInteractionDistance = InteractionDistance;
    // The hook sees the pet half built: the collider, agents and interactable element are there,
    // while the animator, feeding and menu point are not yet. An empty hook is skipped.
    if (interactable) interactable(pet);
    auto* animator = pet.AddComponent<Platform::Engine::Animator>();
    animator->AddState("Idle");
    // Falls back to "Idle" after EatSeconds, so a feeding needs no second call to end the
    // animation.
    animator->AddState(EatState, EatSeconds, "Idle");
    animator->AddStateBehaviour(EatState, std::make_shared<PetEatStateMachineBehaviour>());
    auto* feedable = pet.AddComponent<FeedablePet>();
    feedable->dataContext = kind.Item;
    feedable->levelsConfig.FeedCost = FeedCost;
    // Read from the feeding component, which therefore has to be added first; both then use one
    // animation id.
    pet.AddComponent<PetEmotePlayer>()->eatAnimationId = feedable->feedableConfig.EatAnimationId;
    GameObject& menuPoint = pet.GetScene()->CreateGameObject("MenuPoint", &pet.GetTransform());
    // At 1.3 the point clears the ears, and as a child of the pet it follows every move.
    menuPoint.GetTransform().SetLocalPosition({0.0f, MenuHeight, 0.0f});
    pet.AddComponent<Game::Hud::Followable3DEntityBy2D>()->followTarget = &menuPoint.GetTransform();
    if (networked) {
        pet.AddComponent<PetSpawnPublisher>();
        // After the spawn publisher: the server's walk and a client's copy of it.
        pet.AddComponent<PetNetworkTransform>();
    }
    return pet;
}

// Food gets no collider, agent or interactable hook here; the networked form differs only in its
// type binding and its publisher.
GameObject& PetsContent::CreateFood(Transform& parent, bool networked) {
    GameObject& food = parent.GetGameObject().GetScene()->CreateGameObject("PetFood", &parent);
    if (networked) food.AddComponent<Game::Multiplayer::NetworkObjectComponent>()->typeName = FoodTypeName;
    Part(food, "Bowl", PrimitiveType::Cylinder, {0.0f, 0.05f, 0.0f}, {0.35f, 0.05f, 0.35f},
         Coloured("Bowl", {0.25f, 0.45f, 0.85f, 1.0f}));
    Part(food, "Kibble", PrimitiveType::Sphere, {0.0f, 0.1f, 0.0f}, {0.25f, 0.08f, 0.25f},
         Coloured("Kibble", {0.6f, 0.38f, 0.2f, 1.0f}));
    food.AddComponent<PetFood>();
    if (networked) food.AddComponent<PetFoodSpawnPublisher>();
    return food;
}

// The flag decides only whether a kind carries a networked type name. The build function makes a
// local pet either way, since networked ones come from NetworkTemplates.
std::shared_ptr<PetSpawnConfig> PetsContent::SpawnConfig(const Interactable& interactable, bool networked) {
    auto config = std::make_shared<PetSpawnConfig>();
    for (const PetKindContent& kind : Kinds()) {
        PetSpawnDescriptor descriptor({kind.Item->Name,
                                       [kind, interactable](Transform& parent) -> GameObject& {
                                           return CreatePet(parent, kind, false, interactable);
                                       }},
                                      networked ? kind.NetworkTypeName : std::string());
        // Every kind takes part, so one population asks for one pup and one kitten.
        descriptor.UseInWorldPopulator = true;
        config->Spawnables.push_back(std::move(descriptor));
    }
    return config;
}

// Gives one type for each kind and one for the food, three with the present two kinds.
std::vector<Platform::Net::NetworkObjectTypeInfo> PetsContent::NetworkTypes() {
    std::vector<Platform::Net::NetworkObjectTypeInfo> types;
    for (const PetKindContent& kind : Kinds()) {
        Platform::Net::NetworkObjectTypeInfo type = PetNetworkType::Info();
        type.Name = kind.NetworkTypeName;
        // Added to the properties the pet type already has, not in place of them. SpawnAtAsync
        // writes the spawn position into one of these, so a type without them could not carry it.
        for (const auto& property : Game::Multiplayer::NetworkObjectSpawnPublisher::NetworkProperties()) {
            type.Properties.push_back(property);
        }
        // PetSpawnPublisher looks for a networked pose by property index and keeps to the spawn
        // position on a type that has none.
        PetNetworkTransform::Declare(type);
        types.push_back(std::move(type));
    }
    // Food stays where it was put, so its spawn pose is all it carries.
    Platform::Net::NetworkObjectTypeInfo food;
    food.Name = FoodTypeName;
    food.Properties = PetFoodSpawnPublisher::NetworkProperties();
    types.push_back(std::move(food));
    return types;
}

// The spawn service asks the runner for a pet by type name, so this has to happen before the first
// networked spawn.
void PetsContent::RegisterNetworkTypes(Platform::Net::NetworkRunner& runner) {
    for (const Platform::Net::NetworkObjectTypeInfo& type : NetworkTypes()) runner.RegisterObjectType(type);
}

// Each entry pairs a type name with the function that builds its object on a peer. A kind added to
// Kinds() appears here and in NetworkTypes by itself; another type like the food has to be added
// to both by hand.
std::vector<PetsContent::NetworkTemplate> PetsContent::NetworkTemplates(const Interactable& interactable) {
    std::vector<NetworkTemplate> templates;
    for (const PetKindContent& kind : Kinds()) {
        templates.push_back({kind.NetworkTypeName, [kind, interactable](Transform& parent) -> GameObject& {
                                 // Built with the networked flag, unlike the function in
                                 // SpawnConfig, so the pet gets its binding, publisher and
                                 // networked transform.
                                 return CreatePet(parent, kind, true, interactable);
                             }});
    }
    templates.push_back({FoodTypeName, [](Transform& parent) -> GameObject& { return CreateFood(parent, true); }});
    return templates;
}

// Returns the services and organiser objects only; the module and the pets' root are created in
// the scene but not listed.
std::vector<GameObject*> PetsContent::Build(Platform::Engine::Scene& scene, const Interactable& interactable,
                                            bool networked, std::shared_ptr<PetLocalizationConfig> texts) {
    GameObject& module = scene.CreateGameObject(ModuleObjectName);
    auto* scope = module.AddComponent<PetsModuleLifetimeScope>();
    scope->petSpawnConfig = SpawnConfig(interactable, networked);
    // Missing texts are replaced by a default configuration, so the scope is never left with a
    // null one.
    scope->petLocalizationConfig = texts ? std::move(texts) : std::make_shared<PetLocalizationConfig>();
    GameObject& pets = scene.CreateGameObject(PetsObjectName);
    GameObject& services = scene.CreateGameObject(ServicesObjectName);
    auto* spawner = services.AddComponent<PetSpawnService>();
    // Without this parent, single-player pets would be built under the services object.
    spawner->petsParent = &pets.GetTransform();
    // The terrain's ground layer, and no place under the world's excluding colliders.
    spawner->snapToLayer = 1;
    spawner->exclusionLayerMask = 512;
    auto* food = services.AddComponent<PetFoodSpawnService>();
    // Single player gets a function that builds the food, a session only the type name, whose
    // object comes from NetworkTemplates.
    food->singlePlayerFoodTemplate = [](Transform& parent) -> GameObject& { return CreateFood(parent, false); };
    food->multiplayerFoodTemplate = FoodTypeName;
    GameObject& organiser = scene.CreateGameObject(OrganiserObjectName);
    organiser.AddComponent<PetSpawnOrganiser>();
    return {&services, &organiser};
}

}  // namespace Game::Pets
