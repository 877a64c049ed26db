#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "game/shop/api/SceneObjectTemplate.h"

namespace Game::Questions {

struct TreasureChestMcqConfig;
class TreasureChestMcqTrigger;

// The treasure chests as an editor would have wired them: the chest templates that the
// chest configuration names, and the spawner of the World scene. Nothing is injected
// here: the spawner injects each chest it makes, the scene's injector the spawner.
class TreasureChestsContent final {
public:
    static constexpr const char* SpawnerObjectName = "McqChestRandomSpawnService";
    static constexpr const char* ChestObjectName = "TreasureChest";
    // The template names the configuration may give a chest kind.
    static constexpr const char* WoodenChest = "WoodenChest";
    static constexpr const char* SilverChest = "SilverChest";
    static constexpr const char* GoldenChest = "GoldenChest";

    // Turns the chest into a world element that the pointer reaches and whose pointer
    // call-backs are published as world interactions.
    using MakeInteractable = std::function<void(Platform::Engine::GameObject&)>;

    // A small chest under the parent, standing on its origin: a body and a lid on a hinge
    // in the chest's colour, the animator whose "IsOpen" swings the lid open, a box
    // collider round both that the world camera's pointer finds, the coin effect's origin
    // above the lid, and the trigger wired to them; made interactable by the call-back.
    static TreasureChestMcqTrigger& BuildChest(Platform::Engine::Transform& parent, Platform::Engine::Color look,
                                               const MakeInteractable& makeInteractable);
    // The template of that name; empty for a name no chest has.
    static Game::Shop::SceneObjectTemplate FindTemplate(const std::string& name, MakeInteractable makeInteractable);
    // Gives every kind of the configuration the template its name says; a kind naming
    // none keeps an empty one, which the spawner reports.
    static void BindTemplates(TreasureChestMcqConfig& config, const MakeInteractable& makeInteractable);

    // The World scene's chest spawner; the object for the scene's injector.
    static Platform::Engine::GameObject& BuildSpawner(Platform::Engine::Scene& scene);
};

}  // namespace Game::Questions
