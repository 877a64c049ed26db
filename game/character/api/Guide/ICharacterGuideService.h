#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Character {

class ICharacterGuideTargetProvider;

// Gives every registered provider its own guide arrow over the local player. Every
// registration ends when the game leaves GameReady; providers register again when they
// need an arrow. Main thread only.
class ICharacterGuideService {
public:
    virtual ~ICharacterGuideService() = default;

    // Follows the local player's head (its root when it has no humanoid head). Throws
    // std::logic_error "Trying to register character guide provider while local player
    // object is null." when there is no local player.
    virtual void RegisterGuideProvider(ICharacterGuideTargetProvider* provider) = 0;
    // Returns the provider's arrow to the pool; an unknown provider changes nothing.
    virtual void UnregisterGuideProvider(ICharacterGuideTargetProvider* provider) = 0;
    // The provider keeps its arrow when it has one; a null provider does nothing.
    virtual void RegisterGuideProvider(Platform::Engine::Transform* followTarget,
                                       ICharacterGuideTargetProvider* provider) = 0;
    // Some arrow in use shows a target.
    virtual bool AnyVisibleGuide() const = 0;
};

}  // namespace Game::Character
