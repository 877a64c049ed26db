#pragma once

namespace Platform::Character {

// The body and the motor of a character, with the defaults of a child-sized human.
struct CharacterLocomotionSettings {
    // The capsule made for the character when it has none: feet at the object's position.
    float Radius = 0.35f;
    float Height = 1.6f;
    // Kept between the capsule and what it touches, so that a resting or sliding body
    // never starts a move inside a surface (where a sweep cannot see it).
    float SkinWidth = 0.02f;
    // Ledges up to this high are climbed while walking; ground this far below is followed
    // down while grounded (stairs, a kerb).
    float StepHeight = 0.3f;
    // Ground steeper than this is a wall: the character neither stands nor walks on it.
    float MaxSlopeDegrees = 50.0f;
    // Metres per second at full input, before speed changes.
    float MoveSpeed = 3.5f;
    // Degrees per second the character turns towards its movement.
    float RotationSpeed = 720.0f;
    // Metres per second squared, downwards.
    float Gravity = 9.81f;
    // A falling body never falls faster, so a long fall does not pass through thin floors
    // in one frame.
    float MaxFallSpeed = 50.0f;
    // Slides along walls within one frame's move: each wall met takes one; three cover a
    // corner between two walls and the floor.
    int MaxSlideIterations = 3;
    // Input shorter than this counts as none (a stick's dead zone).
    float InputDeadZone = 0.01f;
};

}  // namespace Platform::Character
