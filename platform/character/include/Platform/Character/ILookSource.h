#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// Where the character's player looks from (the camera controller, or, on a networked copy,
// what the network says): the movement input is taken relative to it, and aiming items ask
// it where a shot goes. A source that knows only a direction answers the rest from it: the
// distance 1, the pitch 0 and the look position at the origin.
class ILookSource {
public:
    virtual ~ILookSource() = default;
    virtual Engine::Vector3 LookDirection() const = 0;

    // How far ahead the look reaches, in units.
    virtual float LookDirectionDistance() const { return 1.0f; }
    // Degrees up (negative) or down from the horizontal.
    virtual float Pitch() const { return 0.0f; }
    // Where the look starts; characterLookPosition asks for the character's own view of it.
    virtual Engine::Vector3 LookPosition(bool /*characterLookPosition*/) const { return {}; }
    // The look direction; characterLookDirection asks for the character's own view of it.
    virtual Engine::Vector3 LookDirection(bool /*characterLookDirection*/) const { return LookDirection(); }
    // The direction from lookPosition to what the look meets on the layers of the mask.
    virtual Engine::Vector3 LookDirection(Engine::Vector3 /*lookPosition*/, bool characterLookDirection,
                                          int /*layerMask*/, bool /*includeRecoil*/,
                                          bool /*includeMovementSpread*/) const {
        return LookDirection(characterLookDirection);
    }
};

}  // namespace Platform::Character
