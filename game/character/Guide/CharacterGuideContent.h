#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Fwd.h"
#include "game/character/api/Guide/ICharacterGuide.h"

namespace Game::Character {

class CharacterGuideArrow;

// The guide arrow's template: a root with the arrow component and a small arrow model
// (a shaft and a four-sided head pointing along +z, the way LookAt turns it), built by
// code.
class CharacterGuideContent final {
public:
    static constexpr const char* GuideObjectName = "CharacterGuideArrow";
    static constexpr const char* ArrowModelObjectName = "GuideArrow";

    // A fresh arrow at the root of the scene; the caller injects it.
    static CharacterGuideArrow& BuildGuideArrow(Platform::Engine::Scene& scene);
    // What the container makes for each ICharacterGuide: a fresh arrow in the active
    // scene, injected. The scene owns it; the pointer does not. Throws std::logic_error
    // when no scene is loaded.
    static std::shared_ptr<ICharacterGuide> InstantiateGuide(Platform::Di::IObjectResolver& resolver);
};

}  // namespace Game::Character
