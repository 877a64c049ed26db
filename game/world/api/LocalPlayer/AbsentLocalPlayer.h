#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/character/api/IRoamingPlayer.h"

namespace Game::World {

// The local character as a program reads it before the world registers one: there is no
// character, so nothing is the local player's and nothing has attributes. Readers that
// take it do what they do before the character spawned: they show nothing for it.
class AbsentRoamingPlayer final : public Game::Character::IRoamingPlayer {
public:
    Platform::Engine::GameObject* PlayerObject() const override { return nullptr; }
    bool TryGetAttributes(const Game::Character::ICharacterAttributes*& attributes) const override;
    bool IsLocalPlayer(const Platform::Engine::GameObject*) const override { return false; }
    bool IsRoamingInputAllowed() const override { return false; }
    bool IsMoving() const override { return false; }
    Platform::Async::Task<bool> NavigateTowardsAsync(Platform::Engine::Vector3,
                                                     Platform::Async::CancellationToken) override;
    void TeleportTo(Platform::Engine::Vector3, bool) override {}
    void TeleportTo(Platform::Engine::Vector3, Platform::Engine::Quaternion, bool) override {}
    void TeleportToTowerBase() override {}
    void TeleportInFrontOfTower() override {}
    Game::Character::CharacterPose GetPlayerPose() const override;

    // The registered local character, else an absent one; never null.
    static std::shared_ptr<Game::Character::IRoamingPlayer> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

}  // namespace Game::World
