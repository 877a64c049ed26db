#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"

namespace Game::World {

// The student's own tower as a program reads it before the tower subsystem registers
// one: a tower that was never built, with no stack. It is no message's tower, so
// readers that compare a status change with it never take the change for their own.
class AbsentPlayerTower final : public Game::Tower::IPlayerTower {
public:
    bool IsMyTower() const override { return false; }
    Game::Tower::TowerState TowerState() const override { return Game::Tower::TowerState::None; }
    std::optional<std::string> CurrentGradeShortName() const override { return std::nullopt; }

    // The registered own tower, else an absent one; never null.
    static std::shared_ptr<Game::Tower::IPlayerTower> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

// The local character as a program reads it before the world registers one: there is no
// character, so nothing is the local player's and nothing has attributes. Readers that
// take it do what they do before the character spawned: they show nothing for it.
class AbsentRoamingPlayer final : public Game::Character::IRoamingPlayer {
public:
    Platform::Engine::GameObject* PlayerObject() const override { return nullptr; }
    bool TryGetAttributes(const Game::Character::ICharacterAttributes*& attributes) const override;
    bool IsLocalPlayer(const Platform::Engine::GameObject*) const override { return false; }
    bool IsRoamingInputAllowed() const override { return false; }

    // The registered local character, else an absent one; never null.
    static std::shared_ptr<Game::Character::IRoamingPlayer> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

// The local tower's visuals as a program reads them before the tower subsystem registers
// its manager: with no tower there is nothing Ready to show roaming visuals on.
class AbsentVisualStateManager final : public Game::Tower::IVisualStateManager {
public:
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return false; }

    // The registered manager, else an absent one; never null.
    static std::shared_ptr<Game::Tower::IVisualStateManager> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

}  // namespace Game::World
