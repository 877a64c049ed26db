/*
 * Creates the object that carries the world input component and sets the layers that rule out a
 * click, leaving the injection of the returned object to the caller.
 */
#include "game/input/World/WorldInputContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "game/input/World/WorldInput.h"

namespace Game::Input {

Platform::Engine::GameObject& WorldInputContent::Build(Platform::Engine::Scene& scene, int excludedClickLayers) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(WorldInputObjectName);
    object.AddComponent<WorldInput>()->excludedClickLayers = excludedClickLayers;
    return object;
}

}  // namespace Game::Input
