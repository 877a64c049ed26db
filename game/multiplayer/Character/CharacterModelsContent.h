#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Multiplayer {

// The models a player character can switch between: until avatars are worn, each model is
// a badge on the figure's chest in a colour of its own, so that anyone sees which model a
// character has on. Every peer's copy has them in the same order, so a model's index names
// it alike everywhere.
class CharacterModelsContent {
public:
    static constexpr int ModelCount = 2;

    // Adds the model manager and its models to the character (its figure built first);
    // the first model is the active one.
    static void AddPlayerModels(Platform::Engine::GameObject& character);
};

}  // namespace Game::Multiplayer
