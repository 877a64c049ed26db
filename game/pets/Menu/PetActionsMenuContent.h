#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Pets {

class PetActionsMenu;

// The pet actions menu in the HUD's plain window looks: a small panel with the tame and
// the feed button, each with its price under its caption.
class PetActionsMenuContent final {
public:
    static constexpr const char* ObjectName = "PetActionsMenu";
    static constexpr float Width = 300.0f;
    static constexpr float Height = 96.0f;

    // Builds the menu under the HUD's rectangle; captions are the localized texts given.
    static PetActionsMenu& Build(Platform::Ui::RectTransform& hud, const std::string& tameCaption = "Tame",
                                 const std::string& feedCaption = "Feed");
};

}  // namespace Game::Pets
