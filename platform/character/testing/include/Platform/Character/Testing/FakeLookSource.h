#pragma once

#include "Platform/Character/ILookSource.h"

namespace Platform::Character::Testing {

// A look direction a test sets.
class FakeLookSource final : public ILookSource {
public:
    Engine::Vector3 Direction = Engine::Vector3::Forward();
    Engine::Vector3 LookDirection() const override { return Direction; }
};

}  // namespace Platform::Character::Testing
