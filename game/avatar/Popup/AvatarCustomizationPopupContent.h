#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/avatar/Popup/AvatarCustomizationLocalization.h"
#include "game/ui/api/Fwd.h"

namespace Game::Avatar {

class AvatarCustomizationPopup;
class AvatarCustomizationCameraHandler;
class StartAvatarCustomizationButton;

// The customisation's share of the scenes, in the window kit's plain looks.
class AvatarCustomizationPopupContent final {
public:
    // Under the canvas, built inactive-then-active: a panel at the left edge (no dimmer,
    // so the character stays in sight; game input pauses while it shows) with a row per
    // picker (caption, previous, value, next and, for the base avatar, clear), the two
    // sliders with their reset buttons, the femininity slider, the three switches, and OK
    // and cancel. Over the rest of the screen a clear drag area turns the character. The
    // interface-layer and turning handlers sit on the popup's root; the caller injects it.
    static AvatarCustomizationPopup& BuildPopup(Platform::Ui::RectTransform& canvas,
                                                std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
                                                const AvatarCustomizationLocalizationDatabase& texts = {});
    // The three customisation cameras under one parent in the scene: full body and head
    // in front of the character, the back one behind it; the caller injects the handler.
    static AvatarCustomizationCameraHandler& BuildCameras(Platform::Engine::Scene& scene);
    // Makes the HUD's button at `buttonPath` under the canvas the customise button and
    // captions it; none when the HUD has no such button.
    static StartAvatarCustomizationButton* AttachStartButton(Platform::Ui::RectTransform& canvas,
                                                             const char* buttonPath,
                                                             const AvatarCustomizationLocalizationDatabase& texts = {});
};

}  // namespace Game::Avatar
