/*
 * Describes a pet kind for log lines; a single-player template with a name but no build function
 * still reads as missing.
 */
#include "game/pets/Spawning/PetSpawnConfig.h"

namespace Game::Pets {

std::string PetSpawnDescriptor::ToString() const {
    const std::string single = SinglePlayerTemplate ? SinglePlayerTemplate.Name : "No Single Player";
    const std::string multi = MultiplayerTemplate.empty() ? "No Multiplayer" : MultiplayerTemplate;
    return "SinglePlayerTemplate: " + single + ", MultiplayerTemplate: " + multi;
}

}  // namespace Game::Pets
