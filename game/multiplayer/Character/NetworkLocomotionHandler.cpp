/*
 * Connects a character to its player input and decides at spawn whether this peer drives it.
 * Construction fills an empty input proxy from the session, Initialize runs the base wake step and
 * sorts local player from copy, and Update passes frames to the base only while an input is known.
 */
#include "game/multiplayer/Character/NetworkLocomotionHandler.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/INetworkInfo.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/PlayerInputProxy.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Input/PlayerInput.h"

namespace Game::Multiplayer {

namespace {

// Whether the object is the character itself or one of its parents: switching that off
// would take the whole character with it.
bool CarriesCharacter(const Platform::Engine::GameObject& object, const Platform::Engine::GameObject& character) {
    // Climbs from the character to the root, comparing addresses; a sibling or child of the
    // character is never met, so it yields false.
    for (const Platform::Engine::Transform* at = &character.GetTransform(); at; at = at->GetParent()) {
        if (&at->GetGameObject() == &object) return true;
    }
    return false;
}

}  // namespace

void NetworkLocomotionHandler::OnConstruct() {
    auto* proxy = GetComponent<Platform::Character::PlayerInputProxy>();
    if (!proxy || proxy->HasInput()) return;
    const auto sessionInput = Resolver()->TryResolve<Platform::Input::PlayerInput>();
    auto* characterInput =
        sessionInput ? sessionInput->GetGameObject().GetComponent<Platform::Character::PlayerInput>() : nullptr;
    // Without a session input the proxy is handed null, yet it still becomes this handler's input.
    proxy->SetInput(characterInput);
    SetPlayerInput(proxy);
}

void NetworkLocomotionHandler::Initialize() {
    CharacterLocomotionHandler::Awake();
    const auto* info = GetComponent<Platform::Character::INetworkInfo>();
    // A character with no network info is treated as a copy, not as the local player's.
    if (!info || !info->IsLocalPlayer()) {
        SetEnabled(false);
        Platform::Character::PlayerInput* input = GetPlayerInput();
        if (input && !input->GetComponent<Platform::Input::PlayerInput>() &&
            !CarriesCharacter(input->GetGameObject(), GetGameObject())) {
            input->GetGameObject().SetActive(false);
        }
        return;
    }
    if (auto* locomotion = GetLocomotion()) locomotion->SetEnabled(true);
}

void NetworkLocomotionHandler::Update() {
    // Looked up again each frame while none is set, so an input added late is still picked up.
    if (!GetPlayerInput()) {
        if (auto* input = GetComponent<Platform::Character::PlayerInput>()) SetPlayerInput(input);
    }
    if (GetPlayerInput()) CharacterLocomotionHandler::Update();
}

}  // namespace Game::Multiplayer
