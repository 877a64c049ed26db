#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/pets/Spawning/PetSpawnConfig.h"
#include "game/pets/api/PetLocalizationConfig.h"

namespace Game::Pets {

class PetShopItem;

// The pets' share of the world: procedural four-legged figures until art ships, a small
// food bowl, the single-player and networked templates of the two pet kinds, the networked
// types every peer registers, and the module's scene objects.
class PetsContent final {
public:
    static constexpr const char* ModuleObjectName = "PetsModuleLifetimeScope";
    static constexpr const char* ServicesObjectName = "PetServices";
    static constexpr const char* OrganiserObjectName = "PetSpawnOrganiser";
    static constexpr const char* PetsObjectName = "Pets";
    static constexpr const char* FoodTypeName = "NetworkPetFood";
    // The eat emote's state on a pet's animator, and how long one bite plays.
    static constexpr const char* EatState = "Eat";
    static constexpr float EatSeconds = 1.5f;

    // One kind: its shop item, its body colour and the name of its networked type.
    struct PetKindContent {
        std::shared_ptr<PetShopItem> Item;
        Platform::Engine::Color BodyColor;
        std::string NetworkTypeName;
    };
    // The two kinds: a pup priced in "Pet Food" (the one that is fed), a kitten in coins.
    static const std::vector<PetKindContent>& Kinds();

    // Adds what makes a pet answer the pointer (the world's interaction publisher), which
    // the pets' area does not own.
    using Interactable = std::function<void(Platform::Engine::GameObject&)>;

    // Body, head, ears, tail and four legs under the pet's object, in its colour.
    static void BuildFigure(Platform::Engine::GameObject& pet, Platform::Engine::Color color);
    // A pet of the kind under the parent: figure, agent, element, the feedable pet with its
    // item, the animator with its eat state, the point the actions menu follows; networked
    // adds the session's binding, the spawn publisher and the networked pose.
    static Platform::Engine::GameObject& CreatePet(Platform::Engine::Transform& parent, const PetKindContent& kind,
                                                   bool networked, const Interactable& interactable = {});
    static Platform::Engine::GameObject& CreateFood(Platform::Engine::Transform& parent, bool networked);

    // The kinds' descriptors, each populated once in the world; without networked kinds a
    // shared world's server spawns none of them (its answer is an error text).
    static std::shared_ptr<PetSpawnConfig> SpawnConfig(const Interactable& interactable = {}, bool networked = true);
    // The networked types of the kinds and of the food, as every peer registers them.
    static std::vector<Platform::Net::NetworkObjectTypeInfo> NetworkTypes();
    static void RegisterNetworkTypes(Platform::Net::NetworkRunner& runner);
    // What stands behind each of those types on a peer, for the session's instance provider:
    // the networked templates of the kinds and of the food.
    struct NetworkTemplate {
        std::string TypeName;
        std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)> Build;
    };
    static std::vector<NetworkTemplate> NetworkTemplates(const Interactable& interactable = {});

    // The module's scope, the spawn and food services with the pets' parent, and the
    // organiser of networked pets; answers the objects the scene's injector takes. The
    // pets answer in the texts given (the loaded table), else in their built-in ones.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene,
                                                            const Interactable& interactable = {},
                                                            bool networked = true,
                                                            std::shared_ptr<PetLocalizationConfig> texts = nullptr);
};

}  // namespace Game::Pets
