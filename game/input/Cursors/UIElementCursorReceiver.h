/*
 * Feeds pointer enter and exit into the inside state of BaseCursorReceiver and supplies the cursor
 * to show for it. Only entering depends on the control.
 */
#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Selectable.h"
#include "game/input/api/Cursors/BaseCursorReceiver.h"

namespace Game::Input {

// Interactive UI elements: the UI hover cursor, unless its control is disabled or not
// interactable.
class UIElementCursorReceiver : public BaseCursorReceiver,
                                public Platform::Ui::IPointerEnterHandler,
                                public Platform::Ui::IPointerExitHandler {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Selectable> selectable;

    void OnPointerEnter(Platform::Ui::PointerEventData& eventData) override;
    // Not tied to the control's state, so one that is disabled while hovered still ends its hover.
    void OnPointerExit(Platform::Ui::PointerEventData& eventData) override;

protected:
    // Null while there is no configuration.
    std::shared_ptr<const Game::Startup::CursorConfigMetadata> GetHoveredCursorData() const override {
        return Config() ? Config()->UIHoverCursor : nullptr;
    }
};

}  // namespace Game::Input
