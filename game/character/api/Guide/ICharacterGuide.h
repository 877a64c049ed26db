#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Character {

class ICharacterGuideTargetProvider;

// The state of one guide arrow: Activated while a provider is attached, Visible while
// that provider has a target.
enum class CharacterGuideFlags : int { None = 0, Activated = 1, Visible = 2 };

constexpr CharacterGuideFlags operator|(CharacterGuideFlags a, CharacterGuideFlags b) {
    return static_cast<CharacterGuideFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CharacterGuideFlags operator&(CharacterGuideFlags a, CharacterGuideFlags b) {
    return static_cast<CharacterGuideFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CharacterGuideFlags operator~(CharacterGuideFlags a) {
    return static_cast<CharacterGuideFlags>(~static_cast<int>(a));
}
constexpr bool HasFlag(CharacterGuideFlags flags, CharacterGuideFlags flag) { return (flags & flag) == flag; }

// One arrow that floats over a follow target (the local player's head) and turns toward
// its provider's current target every frame.
class ICharacterGuide {
public:
    virtual ~ICharacterGuide() = default;

    virtual Platform::Engine::GameObject* SceneObject() const = 0;
    // Attaches the arrow to the follow target and the provider (none detaches it).
    virtual void Repaint(Platform::Engine::Transform* followTarget, ICharacterGuideTargetProvider* provider) = 0;
    // Activated and Visible.
    virtual bool IsVisible() const = 0;
};

}  // namespace Game::Character
