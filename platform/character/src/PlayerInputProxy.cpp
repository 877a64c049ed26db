/*
 * Lets one player input stand in for another. SetInput stores the other input and installs the
 * Forwarder as this one's source; each query to the Forwarder is then passed on to the stored
 * input. Without one, axes read 0, buttons read false and the look vector is the default value.
 */
#include "Platform/Character/PlayerInputProxy.h"

namespace Platform::Character {

// Null is allowed and removes both the stored input and the source. The proxy itself counts as
// null.
void PlayerInputProxy::SetInput(PlayerInput* input) {
    // Its own input would ask itself for ever.
    if (input == this) input = nullptr;
    _input = input;
    SetSource(input ? &_forwarder : nullptr);
}

float PlayerInputProxy::Forwarder::GetAxis(std::string_view name) const {
    // Fetched anew on each query, so a change made through SetInput takes effect at once.
    const PlayerInput* input = _proxy.GetInput();
    return input ? input->GetAxis(name) : 0.0f;
}

float PlayerInputProxy::Forwarder::GetAxisRaw(std::string_view name) const {
    const PlayerInput* input = _proxy.GetInput();
    return input ? input->GetAxisRaw(name) : 0.0f;
}

bool PlayerInputProxy::Forwarder::GetButton(std::string_view name) const {
    const PlayerInput* input = _proxy.GetInput();
    return input && input->GetButton(name);
}

bool PlayerInputProxy::Forwarder::GetButtonDown(std::string_view name) const {
    const PlayerInput* input = _proxy.GetInput();
    return input && input->GetButtonDown(name);
}

bool PlayerInputProxy::Forwarder::GetButtonUp(std::string_view name) const {
    const PlayerInput* input = _proxy.GetInput();
    return input && input->GetButtonUp(name);
}

bool PlayerInputProxy::Forwarder::GetDoublePress(std::string_view name) const {
    const PlayerInput* input = _proxy.GetInput();
    return input && input->GetDoublePress(name);
}

Engine::Vector2 PlayerInputProxy::Forwarder::GetLookVector() const {
    const PlayerInput* input = _proxy.GetInput();
    return input ? input->GetLookVector() : Engine::Vector2{};
}

}  // namespace Platform::Character
