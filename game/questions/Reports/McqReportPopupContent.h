#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Questions {

class McqReportPopup;

// The report form's template on the UI canvas: a window over a dimmer with its title, the
// reason dropdown, the reason's explanation, the note field, the error line, the sending
// notice, the submit button and a close button (the backdrop and the close key close it
// too). Built inactive-then-active and hidden; the caller injects the returned object.
class McqReportPopupContent final {
public:
    static McqReportPopup& BuildReportPopup(Platform::Ui::RectTransform& canvas,
                                            std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
};

}  // namespace Game::Questions
