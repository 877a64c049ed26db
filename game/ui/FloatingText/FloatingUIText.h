#pragma once

#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Label.h"
#include "game/ui/FloatingText/FlyUpAnimation.h"

namespace Game::UI {

// One floating text of the pool: a label in the 3-D world and the clip that lifts it.
class FloatingUIText : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Label> floatingTextLabel;
    Platform::Engine::ObjectHandle<FlyUpAnimation> flyUpAnimation;

    // Paints the label, moves the object to the world point and starts the clip; the
    // object must be active for the clip to run. Returns how long the text lives: the
    // clip's length, 0 without a clip.
    float Show(Platform::Engine::Vector3 position, const std::string& text, Platform::Engine::Color color,
               int fontSize);
};

}  // namespace Game::UI
