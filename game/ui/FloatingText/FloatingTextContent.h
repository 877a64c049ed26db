#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::UI {

// The floating text template, as an editor would have made it.
class FloatingTextContent {
public:
    // Under `parent`, inactive: a small world-space canvas that faces the world camera,
    // with a centred plain label (the texts are shown as given, never read as markup),
    // a one-second clip that lifts it by 1.5 units and fades it, and the FloatingUIText
    // at its root. The canvas gets its camera when the object is injected.
    static Platform::Engine::GameObject& BuildFloatingUIText(Platform::Engine::Transform& parent);
};

}  // namespace Game::UI
