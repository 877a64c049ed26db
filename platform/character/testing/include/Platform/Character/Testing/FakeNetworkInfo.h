#pragma once

#include "Platform/Character/INetworkInfo.h"
#include "Platform/Engine/Component.h"

namespace Platform::Character::Testing {

// The session as a character's parts see it, set by the test: whether this peer is the
// server and whether it owns the character.
class FakeNetworkInfo final : public Engine::Component, public INetworkInfo {
public:
    bool server = false;
    bool localPlayer = false;

    bool IsServerAuthoritative() const override { return true; }
    bool IsServer() const override { return server; }
    bool HasAuthority() const override { return server || localPlayer; }
    bool IsLocalPlayer() const override { return localPlayer; }
};

}  // namespace Platform::Character::Testing
