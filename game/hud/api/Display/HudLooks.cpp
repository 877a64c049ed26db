/*
 * Builds the HUD's placeholder sprites from arithmetic. Each shape method hands a signed distance
 * function to Rasterise, which turns it into antialiased alpha over one flat colour, and Picture
 * wraps the resulting bytes in a texture and a sprite. Picture also decides whether any pixels are
 * made, so the shape functions need no check of their own. No state is kept, and each call makes a
 * new sprite.
 */
#include "game/hud/api/Display/HudLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"

namespace Game::Hud {

namespace {

// Pixels of the round pictures: enough for the largest icon on a full-HD window.
constexpr int ShapeResolution = 64;

// Clamps before rounding, so a component outside 0 to 1 saturates instead of wrapping in the byte:
// 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// One colour everywhere, the shape in the alpha: `distance` is the signed distance in
// pixels from a pixel's centre to the shape's edge (negative inside), so the edge is
// smoothed over one pixel.
std::shared_ptr<Platform::Ui::Sprite> Rasterise(std::string name, int width, int height, Platform::Engine::Color color,
                                                const std::function<float(float x, float y)>& distance) {
    // The painter may capture by reference because Picture runs it before returning and does not
    // keep it.
    return HudLooks::Picture(
        std::move(name), width, height, [&](std::vector<std::uint8_t>& pixels, int columns, int rows) {
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    // Samples at the pixel's centre, hence the added 0.5. A distance of -0.5 or
                    // less gives full coverage, 0 gives half, and 0.5 or more gives none.
                    const float coverage = std::clamp(
                        0.5f - distance(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f), 0.0f, 1.0f);
                    pixels.insert(pixels.end(),
                                  {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * coverage)});
                }
            }
        });
}

}  // namespace

// Batch mode alone does not stop painting: a batch run that is not playing still gets real pixels.
bool HudLooks::PaintsPictures() {
    return !(Platform::Engine::Application::IsPlaying() && Platform::Engine::Application::IsBatchMode());
}

std::shared_ptr<Platform::Ui::Sprite> HudLooks::Picture(std::string name, int width, int height, const Painter& paint) {
    // Negative sizes become zero; otherwise the casts to size_t below would turn them into huge
    // reservations.
    const int columns = std::max(0, width);
    const int rows = std::max(0, height);
    std::shared_ptr<Platform::Ui::Sprite> sprite;
    if (PaintsPictures()) {
        std::vector<std::uint8_t> pixels;
        // Space is reserved but the vector stays empty, so a painter has to append its bytes; 64 x
        // 64 pixels take 16384.
        pixels.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * 4);
        paint(pixels, columns, rows);
        sprite = Platform::Ui::Sprite::Create(
            std::make_shared<Platform::Ui::Texture2D>(name, columns, rows, std::move(pixels)));
    } else {
        // An empty texture under a sprite of the picture's size.
        sprite = Platform::Ui::Sprite::Create(
            std::make_shared<Platform::Ui::Texture2D>(name, 0, 0, std::vector<std::uint8_t>{}),
            Platform::Engine::Rect(0.0f, 0.0f, static_cast<float>(columns), static_cast<float>(rows)), {0.5f, 0.5f});
    }
    // The name is moved only here because the texture in either branch above still needed its own
    // copy.
    sprite->SetName(std::move(name));
    return sprite;
}

std::shared_ptr<Platform::Ui::Sprite> HudLooks::RoundedPanel(Platform::Engine::Vector2 size, float radius,
                                                             Platform::Engine::Color color) {
    // Rounds up to whole pixels and keeps at least one, so 419.2 becomes 420 and an empty size
    // still yields a valid picture.
    const int width = std::max(1, static_cast<int>(std::ceil(size.x)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.y)));
    const float halfWidth = static_cast<float>(width) / 2.0f;
    const float halfHeight = static_cast<float>(height) / 2.0f;
    // A radius over half the shorter side would make the corners overlap: a 32 x 32 panel asked
    // for 40 gets 16 and becomes a circle.
    const float r = std::clamp(radius, 0.0f, std::min(halfWidth, halfHeight));
    return Rasterise("hud-panel", width, height, color, [=](float x, float y) {
        // Measures from an inner box shrunk by the radius, then takes the radius off again. For
        // 100 x 40 with radius 14, the pixel at (99.5, 20.5) has qx 13.5 and qy -5.5, so the
        // result is -0.5 and it is opaque. The corner pixel at (99.5, 39.5) has 13.5 for both,
        // about 19.1 - 14 = 5.1, so it is clear.
        const float qx = std::abs(x - halfWidth) - (halfWidth - r);
        const float qy = std::abs(y - halfHeight) - (halfHeight - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

// The radius is 31 in a picture 64 wide, which leaves a one-pixel margin for the smoothed edge.
std::shared_ptr<Platform::Ui::Sprite> HudLooks::Circle(Platform::Engine::Color color) {
    constexpr float Centre = ShapeResolution / 2.0f;
    return Rasterise("hud-circle", ShapeResolution, ShapeResolution, color,
                     [](float x, float y) { return std::hypot(x - Centre, y - Centre) - (Centre - 1.0f); });
}

std::shared_ptr<Platform::Ui::Sprite> HudLooks::DiamondShape(Platform::Engine::Color color) {
    constexpr float Centre = ShapeResolution / 2.0f;
    return Rasterise("hud-diamond", ShapeResolution, ShapeResolution, color, [](float x, float y) {
        // The sum of the two offsets grows by the square root of two for each pixel walked
        // straight across an edge; dividing by it gives true pixels, so the edge is as soft as the
        // circle's.
        return (std::abs(x - Centre) + std::abs(y - Centre) - (Centre - 1.0f)) / std::sqrt(2.0f);
    });
}

std::shared_ptr<Platform::Ui::Sprite> HudLooks::Triangle(Platform::Engine::Color color) {
    constexpr float Size = ShapeResolution;
    // Rows go up: the apex is at the top row, the base along the bottom one.
    return Rasterise("hud-triangle", ShapeResolution, ShapeResolution, color, [](float x, float y) {
        // The sides rise two pixels for each one across. Twice this value is the square root of
        // five, the length of the side expressions' gradient, and dividing by it turns them into
        // pixel distances.
        const float slope = std::sqrt(1.0f + 0.25f);
        const float base = 1.0f - y;
        // Zero along the left side: at y = 63 that is x = 32, the apex, and at y = 1 it is x = 1,
        // the base's left end. The right side mirrors it.
        const float left = ((Size / 2.0f - x) * 2.0f - (Size - 1.0f - y)) / (2.0f * slope);
        const float right = ((x - Size / 2.0f) * 2.0f - (Size - 1.0f - y)) / (2.0f * slope);
        // A point is inside when it is on the inner side of all three edges, so the largest
        // distance decides.
        return std::max({base, left, right});
    });
}

}  // namespace Game::Hud
