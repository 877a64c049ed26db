#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// Where the character's player looks from (the camera controller, or the character itself):
// the movement input is taken relative to it.
class ILookSource {
public:
    virtual ~ILookSource() = default;
    virtual Engine::Vector3 LookDirection() const = 0;
};

}  // namespace Platform::Character
