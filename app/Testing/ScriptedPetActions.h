#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"

namespace App::Testing {

// The scripted player's pet actions, done as the pet's actions menu does them.
class ScriptedPetActions final {
public:
    // How far from a pet the character is put beside it: within reach to tame and feed it.
    static constexpr float BesideDistance = 2.0f;

    // The pet nearest the character whose shop item (or object) has the kind's name; none
    // when the loaded scenes hold no such pet.
    static Platform::Engine::GameObject* NearestPet(const Platform::Engine::GameObject& character,
                                                    const std::string& kind);
    // Starts a taming or a feeding of the pet with errors shown; its answer is logged as
    // "ScriptedPlayer: line N tame|feed answered: ..." when it comes. Empty when started,
    // else why not.
    static std::string Ask(Platform::Engine::GameObject* pet, bool tame, int line);
};

}  // namespace App::Testing
