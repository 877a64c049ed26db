#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"

namespace Game::UI {

// Colours a label by a toggle's state; content binds SetIsOn to the toggle's event.
class TextColorToggle : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Label> targetText;
    Platform::Engine::Color onColor = Platform::Engine::Color::White();
    Platform::Engine::Color offColor = Platform::Engine::Color::White();

    void SetIsOn(bool value);
};

}  // namespace Game::UI
