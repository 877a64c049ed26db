#include "game/loading/LoadingScreenLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"
#include "game/hud/api/Display/HudLooks.h"

namespace Game::Loading {

namespace {

// Rows of the gradient: more than a full-HD screen's height would show as bands.
constexpr int GradientRows = 256;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::shared_ptr<Platform::Ui::Sprite> LoadingScreenLooks::BackdropGradient() {
    return Game::Hud::HudLooks::Picture(
        "loading-backdrop", 1, GradientRows, [](std::vector<std::uint8_t>& pixels, int, int rows) {
            // A texture's first row is its bottom one.
            for (int row = 0; row < rows; ++row) {
                const float t = static_cast<float>(row) / static_cast<float>(rows - 1);
                const auto mix = [t](float bottom, float top) { return Channel(bottom + (top - bottom) * t); };
                pixels.insert(pixels.end(), {mix(BackdropBottom.r, BackdropTop.r), mix(BackdropBottom.g, BackdropTop.g),
                                             mix(BackdropBottom.b, BackdropTop.b), 255});
            }
        });
}

}  // namespace Game::Loading
