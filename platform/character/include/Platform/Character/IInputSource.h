#pragma once

#include <string_view>

#include "Platform/Engine/Vector2.h"

namespace Platform::Character {

// Where a character's player input comes from: the game's input layer implements it over
// its actions and on-screen controls. Names are the input names the character's parts ask
// for ("Horizontal", "Vertical", an ability's button). Main thread only, read each frame.
class IInputSource {
public:
    virtual ~IInputSource() = default;

    // Smoothed and raw values of an axis, -1..1; 0 for an unknown name.
    virtual float GetAxis(std::string_view name) const = 0;
    virtual float GetAxisRaw(std::string_view name) const = 0;
    // Held this frame; went down this frame; went up this frame.
    virtual bool GetButton(std::string_view name) const = 0;
    virtual bool GetButtonDown(std::string_view name) const = 0;
    virtual bool GetButtonUp(std::string_view name) const = 0;
    // Went down this frame for the second time within the source's double-press time.
    virtual bool GetDoublePress(std::string_view name) const = 0;
    // How far the look moved this frame (pointer or stick).
    virtual Engine::Vector2 GetLookVector() const = 0;
};

}  // namespace Platform::Character
