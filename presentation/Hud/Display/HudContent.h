#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Runtime::Hud {

// The standing HUD's share of the UI scene, as an editor would have laid it out: the
// counters, the player card, the view switch, the search box, the frame counter, the
// luck counter, the tower arrows and the refresh notice, each wired to its elements.
class HudContent {
public:
    // Under the canvas; returns the HUD's root object, whose components take injection.
    static Platform::Engine::GameObject& BuildHud(Platform::Ui::RectTransform& canvas);
};

}  // namespace Runtime::Hud
