#pragma once

#include <string>
#include <string_view>

#include "Platform/Ui/Fwd.h"

namespace Game::UI {

// Text that comes from outside the game (a student's name, a server's or an exception's
// message) goes into rich-text labels through these, so that it is shown as typed and
// cannot open tags of its own; the game's own markup around it keeps working.
class RichTextEscaping {
public:
    // Every "<" is followed by an empty <noparse></noparse> pair: the bracket no longer
    // starts a tag the label knows, so it is drawn as typed, and nothing is hidden.
    static std::string Escape(std::string_view outsideText);
    // The label shows the outside text as typed.
    static void SetOutsideText(Platform::Ui::Label& label, std::string_view outsideText);
};

}  // namespace Game::UI
