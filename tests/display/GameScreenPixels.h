#pragma once

#include <cstdint>

namespace Runtime::App::Testing {

// What the game's two screens draw today, at known pixels of its 1280 x 720 window (x and
// y from the top left, as an image viewer shows them). When a screen's looks change on
// purpose, its rows here change with it: open the picture the test keeps in the build
// folder (display-test/game-screens) and read the new colours off it.
struct ScreenPixel {
    const char* Screen;  // "loading" or "hud"
    int X;
    int Y;
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;
    const char* What;
};

inline constexpr int ScreenWidth = 1280;
inline constexpr int ScreenHeight = 720;
// Mesa's software rasteriser draws the same pixels every run; this leaves room for its
// rounding of blended edges, not for another colour.
inline constexpr int ColourTolerance = 6;

inline constexpr ScreenPixel GameScreenPixels[] = {
    // The loading screen covers the whole window with its backdrop.
    {"loading", 5, 5, 13, 18, 31, "the loading screen's backdrop, top left"},
    {"loading", 1274, 714, 13, 18, 31, "the loading screen's backdrop, bottom right"},
    {"loading", 300, 600, 13, 18, 31, "the loading screen's backdrop over the world"},
    {"loading", 640, 150, 13, 18, 31, "the loading screen's backdrop over the HUD's top"},
    // Once the game is ready the loading screen has gone: the world camera's background
    // shows round the HUD's objects, which stand at their unplaced default rectangles.
    {"hud", 5, 5, 49, 77, 121, "the world's background, top left: no loading screen left"},
    {"hud", 1274, 714, 49, 77, 121, "the world's background, bottom right"},
    {"hud", 600, 310, 255, 255, 255, "the HUD's white images left of the centre, upper"},
    {"hud", 600, 420, 255, 255, 255, "the HUD's white images left of the centre, lower"},
    {"hud", 640, 360, 245, 245, 245, "the HUD's light grey image at the centre"},
    {"hud", 764, 16, 255, 255, 255, "the notification's square at the top"},
};

}  // namespace Runtime::App::Testing
