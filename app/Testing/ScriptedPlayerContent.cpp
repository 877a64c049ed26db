/*
 * Puts the scripted player and the position log on one new object and returns that object for
 * injection.
 */
#include "app/Testing/ScriptedPlayerContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "app/Testing/RemotePositions.h"
#include "app/Testing/ScriptedPlayer.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"

namespace App::Testing {

std::vector<Platform::Engine::GameObject*> ScriptedPlayerContent::Build(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& object = scene.CreateGameObject(ObjectName);
    object.AddComponent<ScriptedPlayer>();
    // The name comes from the spawn content itself, so the log follows the same type that is
    // spawned for players.
    object.AddComponent<RemotePositions>()->typeName = Game::Multiplayer::MultiplayerSpawnContent::PlayerTypeName;
    return {&object};
}

}  // namespace App::Testing
