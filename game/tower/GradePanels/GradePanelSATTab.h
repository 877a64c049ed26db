#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Tower {

// The estimated SAT score tag beside a grade panel.
class GradePanelSATTab : public Platform::Engine::Component {
public:
    // Content.
    Platform::Ui::Label* label = nullptr;

    void SetLabel(const std::string& text);
};

}  // namespace Game::Tower
