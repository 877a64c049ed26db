#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::Pets {

// A pet object template of single player: a name (what logs and look-ups know it by) and
// the function that builds a fresh object tree under a parent.
struct PetTemplate {
    std::string Name;
    std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)> Build;

    explicit operator bool() const { return !Name.empty() && static_cast<bool>(Build); }
};

// One pet kind: what single player instantiates, the networked type the server spawns,
// and whether the world populator spawns one pet of it.
class PetSpawnDescriptor {
public:
    PetSpawnDescriptor() = default;
    PetSpawnDescriptor(PetTemplate singlePlayerTemplate, std::string multiplayerTemplate)
        : SinglePlayerTemplate(std::move(singlePlayerTemplate)), MultiplayerTemplate(std::move(multiplayerTemplate)) {}

    PetTemplate SinglePlayerTemplate;
    // The registered networked type name; empty: none.
    std::string MultiplayerTemplate;
    bool UseInWorldPopulator = false;

    // "SinglePlayerTemplate: <name>, MultiplayerTemplate: <type>", with "No Single Player"
    // or "No Multiplayer" in place of a missing one.
    std::string ToString() const;
};

// The pet kinds of the world, in the order the populator spawns them.
struct PetSpawnConfig {
    std::vector<PetSpawnDescriptor> Spawnables;
};

}  // namespace Game::Pets
