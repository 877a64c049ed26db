#pragma once

namespace Platform::Character {

// The hook of a locomotion handler made for a networked session, found on the character's
// object: the character's network part initialises it when the character spawns, once the
// session knows who owns the character (the owner's handler reads input; a copy's stops).
class INetworkLocomotionHandler {
public:
    virtual ~INetworkLocomotionHandler() = default;
    virtual void Initialize() = 0;
};

}  // namespace Platform::Character
