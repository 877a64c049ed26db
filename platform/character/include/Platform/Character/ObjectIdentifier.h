#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"

namespace Platform::Character {

// Names an object the same way on every peer that builds it from the same content (a
// projectile's launcher, a hit zone): 0 names none.
class ObjectIdentifier final : public Engine::Component {
public:
    std::uint32_t ID = 0;
};

}  // namespace Platform::Character
