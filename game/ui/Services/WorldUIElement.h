#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Game::UI {

// A diagnostic aid: logs the pointer entering and leaving its object.
class WorldUIElement : public Platform::Engine::Component,
                       public Platform::Ui::IPointerEnterHandler,
                       public Platform::Ui::IPointerExitHandler {
public:
    void OnPointerEnter(Platform::Ui::PointerEventData& eventData) override;
    void OnPointerExit(Platform::Ui::PointerEventData& eventData) override;
};

}  // namespace Game::UI
