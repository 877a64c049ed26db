/*
 * Lets remote characters' abilities keep getting their late step when the locomotion that would
 * run it is off. Each late update looks up missing parts, checks that this is a spawned remote
 * copy with its locomotion not running, then hands the active abilities and after them the active
 * item abilities to Step. Failures are remembered per ability, so a fault that repeats each frame
 * does not flood the log.
 */
#include "game/multiplayer/Character/NetworkCharacterAbilityUpdater.h"

#include <exception>
#include <string>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/INetworkInfo.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::Multiplayer {

void NetworkCharacterAbilityUpdater::Awake() { FindParts(); }

void NetworkCharacterAbilityUpdater::FindParts() {
    if (!_networkInfo) _networkInfo = GetComponent<Platform::Character::INetworkInfo>();
    if (!_characterLocomotion) _characterLocomotion = GetComponent<Platform::Character::CharacterLocomotion>();
}

void NetworkCharacterAbilityUpdater::LateUpdate() {
    const Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned() || !Initialized()) return;
    FindParts();
    Platform::Character::CharacterLocomotion* locomotion = _characterLocomotion.Get();
    if (!_networkInfo || _networkInfo->IsLocalPlayer() || !locomotion) return;
    // A running locomotion steps its abilities itself: twice would be one step too many.
    if (locomotion->IsActiveAndEnabled()) return;
    // Copies: an ability's step may start or stop abilities.
    Step(std::vector<Platform::Character::Ability*>(locomotion->ActiveAbilities()));
    // This list is read after the first pass, so an item ability started by an ability's step
    // above is still stepped in this frame.
    Step(std::vector<Platform::Character::Ability*>(locomotion->ActiveItemAbilities()));
}

void NetworkCharacterAbilityUpdater::Step(const std::vector<Platform::Character::Ability*>& abilities) {
    for (Platform::Character::Ability* ability : abilities) {
        // An earlier step in the same pass may have stopped this ability, so its state is asked
        // again here.
        if (!ability || !ability->IsActive()) continue;
        try {
            ability->LateUpdate();
        } catch (...) {
            // The insert succeeds only the first time for an ability, and that alone lets the log
            // through.
            if (_loggedFailures.insert(ability).second) {
                Platform::Log::Debug::LogWarning("NetworkCharacterAbilityUpdater: the late step of " +
                                                     std::string(ability->GetTypeName()) + " failed; stepping on",
                                                 this);
                Platform::Log::Debug::LogException(std::current_exception(), this);
            }
        }
    }
}

}  // namespace Game::Multiplayer
