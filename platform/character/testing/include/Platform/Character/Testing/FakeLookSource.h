/*
 * Answers look queries with whatever the test last wrote to the public fields, starting from a
 * forward look at distance 1.
 */
#pragma once

#include "Platform/Character/ILookSource.h"

namespace Platform::Character::Testing {

// A look a test sets: its direction, distance, pitch and position.
class FakeLookSource final : public ILookSource {
public:
    Engine::Vector3 Direction = Engine::Vector3::Forward();
    float Distance = 1.0f;
    float PitchDegrees = 0.0f;
    Engine::Vector3 Position;

    Engine::Vector3 LookDirection() const override { return Direction; }
    float LookDirectionDistance() const override { return Distance; }
    float Pitch() const override { return PitchDegrees; }
    // The flag is ignored here and in the overload below, so both of its values give the same
    // answer.
    Engine::Vector3 LookPosition(bool) const override { return Position; }
    Engine::Vector3 LookDirection(bool) const override { return Direction; }
};

}  // namespace Platform::Character::Testing
