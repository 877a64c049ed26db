/*
 * Logs at a fixed period where this peer sees the player characters whose input it does not hold.
 * Update gathers unscaled frame time and calls LogPositions when a period is full; LogPositions
 * can also be called directly and leaves the timer alone.
 */
#include "app/Testing/RemotePositions.h"

#include <fmt/format.h>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace App::Testing {

int RemotePositions::LogPositions() const {
    Platform::Engine::Engine* engine = Platform::Engine::Engine::TryCurrent();
    if (!engine) return 0;
    int logged = 0;
    // Inactive ones too: a copy out of this peer's interest still stands where it was seen.
    for (auto* component : engine->Scenes().FindObjectsOfType<Game::Multiplayer::NetworkObjectComponent>(true)) {
        const Platform::Net::NetworkObject* object = component->Object();
        // The null and spawned tests come first, because the runner and the authority are read
        // only from a spawned object.
        if (!object || !object->IsSpawned() || object->TypeName() != typeName || object->HasInputAuthority()) continue;
        const Platform::Engine::Vector3 at = component->GetGameObject().GetTransform().GetPosition();
        Platform::Log::Debug::Log(fmt::format("RemotePositions: tick {} Player:{} at ({:.2f}, {:.2f}, {:.2f})",
                                              object->Runner().Tick(), object->InputAuthority().RawEncoded, at.x, at.y,
                                              at.z));
        ++logged;
    }
    return logged;
}

void RemotePositions::Update() {
    _sinceLast += Platform::Engine::Time::UnscaledDeltaTime();
    if (_sinceLast < PeriodSeconds) return;
    // Subtracting keeps the rest, so the period does not drift: 1.03 leaves 0.03 for the next one.
    // After a stall, 3.5 leaves 2.5, which is then dropped.
    _sinceLast -= PeriodSeconds;
    // A stalled frame logs once, not once per second it missed.
    if (_sinceLast > PeriodSeconds) _sinceLast = 0.0;
    LogPositions();
}

}  // namespace App::Testing
