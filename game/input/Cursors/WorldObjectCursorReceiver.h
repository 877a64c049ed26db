/*
 * Passes pointer enter and exit straight to the inside state of BaseCursorReceiver, with no
 * condition on either, and supplies the cursor that belongs to it.
 */
#pragma once

#include "Platform/Ui/EventSystemHandlers.h"
#include "game/input/api/Cursors/BaseCursorReceiver.h"

namespace Game::Input {

// Objects of the 3-D world under the pointer.
class WorldObjectCursorReceiver : public BaseCursorReceiver,
                                  public Platform::Ui::IPointerEnterHandler,
                                  public Platform::Ui::IPointerExitHandler {
public:
    void OnPointerEnter(Platform::Ui::PointerEventData&) override { SetMouseInside(true); }
    void OnPointerExit(Platform::Ui::PointerEventData&) override { SetMouseInside(false); }

protected:
    // Null without a configuration, so this can be called before one is available.
    std::shared_ptr<const Game::Startup::CursorConfigMetadata> GetHoveredCursorData() const override {
        return Config() ? Config()->WorldObjectHoverCursor : nullptr;
    }
};

}  // namespace Game::Input
