/*
 * Fills a texture with one flat colour and hands it back; nothing of the model is drawn, only its
 * name is read.
 */
#include "game/world/LocalPlayer/HeadlessModelPreviewRenderer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"

namespace Game::World {

namespace {

// Clamps before scaling so that a channel outside 0 to 1 cannot wrap in the byte: 1.2 gives 255,
// -0.1 gives 0, and 0.5 gives 127.5, which rounds up to 128.
std::uint8_t Byte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

std::shared_ptr<Game::World::PreviewTexture> HeadlessModelPreviewRenderer::RenderPreview(
    Platform::Engine::GameObject& model, const Game::World::ModelPreviewSettings& settings) {
    if (settings.Width <= 0 || settings.Height <= 0) {
        throw std::invalid_argument("A preview needs a positive size, not " + std::to_string(settings.Width) + " x " +
                                    std::to_string(settings.Height));
    }
    const Platform::Engine::Color background = settings.BackgroundColor;
    const std::uint8_t pixel[4] = {Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a)};
    // Both sides are widened before the multiplication, so a large size does not overflow int.
    const std::size_t count = static_cast<std::size_t>(settings.Width) * static_cast<std::size_t>(settings.Height);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(count * 4U);
    for (std::size_t i = 0; i < count; ++i) pixels.insert(pixels.end(), pixel, pixel + 4);

    auto texture = std::make_shared<Game::World::PreviewTexture>(model.GetName() + " preview", settings.Width,
                                                                 settings.Height, std::move(pixels));
    // The pixels go in first and are released last, because the texture is always built from the
    // full buffer.
    if (settings.MarkTextureNonReadable) texture->ReleasePixels();
    return texture;
}

}  // namespace Game::World
