/*
 * Stores a preview's pixels and controls how long they can be read. The constructor makes the
 * buffer fit the size, reads go through one readability check, and releasing or destroying ends
 * reading for good.
 */
#include "game/world/api/PreviewTexture.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Game::World {

namespace {

std::size_t ByteCount(int width, int height) {
    // Widening before multiplying avoids int overflow; 2 x 3 pixels give 24 bytes, and a negative
    // side gives 0.
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4U;
}

float Channel(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

PreviewTexture::PreviewTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgbaPixels)
    : _name(std::move(name)), _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(std::move(rgbaPixels)) {
    _pixels.resize(ByteCount(_width, _height), 0);
}

const std::vector<std::uint8_t>& PreviewTexture::GetPixels() const {
    if (!_readable) throw std::logic_error("Texture '" + _name + "' is not readable: its pixels were released");
    return _pixels;
}

Platform::Engine::Color PreviewTexture::GetPixel(int x, int y) const {
    // Fetched before the bounds test, so a released texture throws even for coordinates outside
    // it.
    const std::vector<std::uint8_t>& pixels = GetPixels();
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Platform::Engine::Color::Clear();
    // At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4U;
    return {Channel(pixels[at]), Channel(pixels[at + 1]), Channel(pixels[at + 2]), Channel(pixels[at + 3])};
}

void PreviewTexture::ReleasePixels() {
    _readable = false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(_pixels);
}

void PreviewTexture::Destroy() {
    ReleasePixels();
    _destroyed = true;
}

}  // namespace Game::World
