#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/audio/api/UISoundsConfig.h"

namespace Game::Hud {

// The standing HUD's share of the UI scene, as an editor would have laid it out: the
// counters with the coin gain effect, the player card with the student's picture, the
// view switch, the search box, the frame counter, the luck counter, the tower arrows and
// the refresh notice, each wired to its elements. Every control the player clicks plays
// the UI click.
class HudContent {
public:
    // The player card's button over the student's picture, under the canvas: the scene
    // wires it to open the profile window.
    static constexpr const char* ProfileButtonPath = "HUD/PlayerCard/ProfilePicture/ProfileButton";
    // The customise button beside the view switch: the avatar area makes it start a
    // customisation and captions it.
    static constexpr const char* CustomizeButtonPath = "HUD/CustomizeButton";

    // Under the canvas; returns the HUD's root object, whose components take injection.
    // The coins' arrival and the quests meter's lightning play the content's sounds.
    static Platform::Engine::GameObject& BuildHud(Platform::Ui::RectTransform& canvas,
                                                  const Game::Audio::UISoundsConfig& sounds = {});
    // The layer of on-screen controls, over the HUD: three action buttons on a circle at
    // the lower right, hidden until the input manager shows the on-screen controls (on
    // a desktop, only with the setting that enables them). Returns the layer's object,
    // whose components take injection.
    static Platform::Engine::GameObject& BuildMobileHud(Platform::Ui::RectTransform& canvas);
};

}  // namespace Game::Hud
