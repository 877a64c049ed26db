#include "game/loading/LoadingScreenLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"

namespace Game::Loading {

namespace {

// Rows of the gradient: more than a full-HD screen's height would show as bands.
constexpr int GradientRows = 256;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::shared_ptr<Platform::Ui::Sprite> LoadingScreenLooks::BackdropGradient() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(GradientRows * 4);
    // A texture's first row is its bottom one.
    for (int row = 0; row < GradientRows; ++row) {
        const float t = static_cast<float>(row) / static_cast<float>(GradientRows - 1);
        const auto mix = [t](float bottom, float top) { return Channel(bottom + (top - bottom) * t); };
        pixels.insert(pixels.end(), {mix(BackdropBottom.r, BackdropTop.r), mix(BackdropBottom.g, BackdropTop.g),
                                     mix(BackdropBottom.b, BackdropTop.b), 255});
    }
    auto sprite = Platform::Ui::Sprite::Create(
        std::make_shared<Platform::Ui::Texture2D>("loading-backdrop", 1, GradientRows, std::move(pixels)));
    sprite->SetName("loading-backdrop");
    return sprite;
}

}  // namespace Game::Loading
