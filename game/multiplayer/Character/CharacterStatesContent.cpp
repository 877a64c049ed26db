/*
 * Builds the scene object that holds the state manager and its replicating component, and gives a
 * player character the list of states it knows.
 */
#include "game/multiplayer/Character/CharacterStatesContent.h"

#include "Platform/Character/StateManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "game/multiplayer/Character/NetworkCharacterStateManager.h"

namespace Game::Multiplayer {

std::vector<std::string> CharacterStatesContent::PlayerStateNames() {
    return {"Sprint", "Jump", "Emote", "Sit", "Interaction"};
}

Platform::Engine::GameObject& CharacterStatesContent::Build(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(ObjectName);
    object.AddComponent<Platform::Character::StateManager>();
    object.AddComponent<NetworkCharacterStateManager>();
    return object;
}

void CharacterStatesContent::AddPlayerStates(Platform::Engine::GameObject& character) {
    // An existing component is reused, so calling this twice leaves one component; its list of
    // known states is replaced as a whole, not added to.
    auto* states = character.GetComponent<Platform::Character::CharacterStates>();
    if (!states) states = character.AddComponent<Platform::Character::CharacterStates>();
    states->knownStates = PlayerStateNames();
}

}  // namespace Game::Multiplayer
