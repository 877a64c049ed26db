#pragma once

#include "Platform/Engine/Component.h"

namespace Game::UI {

// Hides its object on phones and tablets, once, when the object wakes.
class HideOnMobile : public Platform::Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Game::UI
