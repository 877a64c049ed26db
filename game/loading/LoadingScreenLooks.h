#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Loading {

// The loading screen's colours and sizes, in one place until art ships. Sizes are in units
// of the 1920 x 1080 canvas. The backdrop is opaque, so every colour drawn on it is the
// colour seen: the panel and the button need no see-through tint to read over the world.
// The texts take the HUD's text colours (HudLooks).
struct LoadingScreenLooks {
    // The backdrop darkens towards the bottom, where the help panel and the button stand.
    static constexpr Platform::Engine::Color BackdropTop{0.1f, 0.15f, 0.27f, 1.0f};
    static constexpr Platform::Engine::Color BackdropBottom{0.04f, 0.05f, 0.09f, 1.0f};
    // A soft disc behind the ring: it stays while the ring is hidden (during sign-in), so
    // the screen keeps its shape whatever it shows.
    static constexpr Platform::Engine::Color Halo{0.14f, 0.2f, 0.34f, 1.0f};
    static constexpr float HaloSize = 380.0f;
    static constexpr Platform::Engine::Color Panel{0.11f, 0.15f, 0.26f, 1.0f};
    static constexpr Platform::Engine::Color Spinner{0.36f, 0.8f, 1.0f, 1.0f};
    static constexpr Platform::Engine::Color LogOut{0.8f, 0.28f, 0.32f, 1.0f};

    // The ring of dots a little above the centre, its caption under it; both below the
    // toasts' column, which reaches some 310 units down from the top.
    static constexpr Platform::Engine::Vector2 SpinnerSize{176.0f, 176.0f};
    static constexpr float SpinnerRaise = 20.0f;
    static constexpr int SpinnerDots = 12;
    static constexpr float DotSize = 26.0f;

    // The help panel along the bottom centre, clear of the toasts at the top centre.
    static constexpr Platform::Engine::Vector2 HelpPanelSize{1040.0f, 152.0f};
    static constexpr float HelpPanelBottom = 64.0f;

    // The log-out button in the bottom-right corner, away from the panel.
    static constexpr Platform::Engine::Vector2 LogOutSize{260.0f, 72.0f};
    static constexpr Platform::Engine::Vector2 LogOutInset{56.0f, 64.0f};

    static constexpr float CaptionSize = 36.0f;
    static constexpr float TitleSize = 32.0f;
    static constexpr float BodySize = 24.0f;
    static constexpr float ButtonSize = 28.0f;
    static constexpr float CornerRadius = 20.0f;

    // The backdrop's picture, from BackdropBottom up to BackdropTop, to be stretched over
    // the screen.
    static std::shared_ptr<Platform::Ui::Sprite> BackdropGradient();
};

}  // namespace Game::Loading
