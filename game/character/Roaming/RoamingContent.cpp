#include "game/character/Roaming/RoamingContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "game/character/Roaming/RoamingPlayer.h"

namespace Game::Character {

std::vector<Platform::Engine::GameObject*> RoamingContent::Build(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(RoamingPlayerObjectName);
    object.AddComponent<RoamingPlayer>();
    return {&object};
}

}  // namespace Game::Character
