#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/TowerEnums.h"

namespace Game::Tower {

// A student's tower in the world, as far as the core reads it. The tower subsystem's
// towers implement it and grow it with what their own callers need. The members after
// the first two answer "nothing" by default, so a tower that has no stack, centre or
// spawn points yet reads as such.
class IKorvoTower {
public:
    using StatusChangedListener = std::function<void(IKorvoTower& tower, Game::Tower::TowerState newState)>;

    virtual ~IKorvoTower() = default;
    // True for the tower of the local player's own student.
    virtual bool IsMyTower() const = 0;
    virtual Game::Tower::TowerState TowerState() const = 0;

    // The tower's reading of its stack; null before the stack is in place.
    virtual const ILumenspireStackProgress* DataContext() const { return nullptr; }
    // The transform on the tower's centre line; null when the tower has none.
    virtual Platform::Engine::Transform* CenterOfMass() const { return nullptr; }
    virtual std::vector<Platform::Engine::Transform*> DragonSpawnPoints() const { return {}; }
    // Raised on every state change of this tower. The id removes the listener; 0 means
    // the tower raises nothing.
    virtual std::uint64_t AddTowerStatusChangedListener(StatusChangedListener) { return 0; }
    virtual void RemoveTowerStatusChangedListener(std::uint64_t) {}
};

}  // namespace Game::Tower
