#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/character/api/CharacterReferences.h"
#include "game/input/Roaming/RoamingCameraInputHandler.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Input {

// On the roaming virtual camera: it owns the desktop and the on-screen camera input
// handlers, readies them when the local character spawns (the camera behind the
// character, following its follow target), unreadies them when it despawns (no target
// then), and updates both every frame, desktop first.
class RoamingModeCameraController final : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr float HalfPiDegrees = RoamingCameraInputHandler::HalfPiDegrees;

    const std::vector<std::unique_ptr<RoamingCameraInputHandler>>& Handlers() const { return _handlers; }
    Game::Character::CharacterReferences* CharacterReferences() const { return _references.Get(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLocalPlayerSpawn(Platform::Engine::GameObject* character, bool spawned);

    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> _camera;
    std::vector<std::unique_ptr<RoamingCameraInputHandler>> _handlers;
    Platform::Engine::ObjectHandle<Game::Character::CharacterReferences> _references;
};

}  // namespace Game::Input
