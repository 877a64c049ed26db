#pragma once

#include "Platform/Character/INetworkInfo.h"
#include "Platform/Engine/Component.h"

namespace Platform::Character::Testing {

// The session a test puts a character in: the server's copy, the owner's, or another
// client's.
class FakeNetworkInfo final : public Engine::Component, public INetworkInfo {
public:
    bool Server = false;
    bool LocalPlayer = false;

    bool IsServerAuthoritative() const override { return true; }
    bool IsServer() const override { return Server; }
    bool HasAuthority() const override { return Server || LocalPlayer; }
    bool IsLocalPlayer() const override { return LocalPlayer; }
};

}  // namespace Platform::Character::Testing
