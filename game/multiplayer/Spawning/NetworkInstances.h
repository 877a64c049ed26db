#pragma once

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

// The game object bound to a networked object in the loaded scenes; none when it has none.
inline Platform::Engine::GameObject* FindNetworkInstance(const Platform::Net::NetworkObject* object) {
    Platform::Engine::Engine* engine = Platform::Engine::Engine::TryCurrent();
    if (!engine || !object) return nullptr;
    for (NetworkObjectComponent* binding : engine->Scenes().FindObjectsOfType<NetworkObjectComponent>(true)) {
        if (binding->Object() == object) return &binding->GetGameObject();
    }
    return nullptr;
}

}  // namespace Game::Multiplayer
