/*
 * Creates the scene objects that carry the character area's components and hands them back to the
 * caller for injection, without injecting anything itself.
 */
#include "game/character/Roaming/RoamingContent.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "game/character/Roaming/GameplayViewSceneObjectsCoordinator.h"
#include "game/character/Roaming/RoamingPlayer.h"

namespace Game::Character {

std::vector<Platform::Engine::GameObject*> RoamingContent::Build(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(RoamingPlayerObjectName);
    object.AddComponent<RoamingPlayer>();
    return {&object};
}

Platform::Engine::GameObject& RoamingContent::BuildViewModeCoordinator(
    Platform::Engine::Scene& scene, std::vector<Game::World::GameViewModeTogglables> groups) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(ViewModeCoordinatorObjectName);
    // The groups are in place before the caller gets the object, so whatever injection starts in
    // the coordinator already finds them.
    object.AddComponent<GameplayViewSceneObjectsCoordinator>()->viewModeTogglables = std::move(groups);
    return object;
}

}  // namespace Game::Character
