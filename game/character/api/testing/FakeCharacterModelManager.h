#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "game/character/api/ICharacterModelManager.h"

namespace Game::Character::Testing {

// The character controller's model manager on a character's root: it notes each switch,
// in order, and shows nothing.
class FakeCharacterModelManager final : public Platform::Engine::Component,
                                        public Game::Character::ICharacterModelManager {
public:
    struct Switch {
        Platform::Engine::GameObject* model;
        bool fromServer;
    };
    std::vector<Switch> switches;

    void SwitchCharacterModel(Platform::Engine::GameObject& model, bool fromServer) override {
        switches.push_back({&model, fromServer});
    }
};

}  // namespace Game::Character::Testing
