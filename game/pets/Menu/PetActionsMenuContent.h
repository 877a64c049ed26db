#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/pets/api/PetLocalizationConfig.h"

namespace Game::Pets {

class PetActionsMenu;

// The pet actions menu in the HUD's plain window looks: a small panel with the tame and
// the feed button, each with its price under its caption.
class PetActionsMenuContent final {
public:
    static constexpr const char* ObjectName = "PetActionsMenu";
    static constexpr float Width = 300.0f;
    static constexpr float Height = 96.0f;

    // Builds the menu under the HUD's rectangle, its buttons captioned with the pets' texts
    // given (the shipped table's; by default the built-in ones, which the table holds).
    static PetActionsMenu& Build(Platform::Ui::RectTransform& hud, const PetLocalizationConfig& texts = {});
};

}  // namespace Game::Pets
