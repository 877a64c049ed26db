/*
 * Holds RGBA pixels row after row, four bytes each, and reads them back as colours with channels
 * from 0 to 1.
 */
#include "Platform/Ui/Texture2D.h"

namespace Platform::Ui {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgbaPixels)
    : _name(std::move(name)),
      _width(width > 0 ? width : 0),
      _height(height > 0 ? height : 0),
      _pixels(std::move(rgbaPixels)) {
    // Short input is padded with zeros and long input cut, which keeps GetPixel's index inside the
    // buffer.
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u, 0);
}

Engine::Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Engine::Color::Clear();
    // At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4u;
    return {_pixels[at] / 255.0f, _pixels[at + 1] / 255.0f, _pixels[at + 2] / 255.0f, _pixels[at + 3] / 255.0f};
}

}  // namespace Platform::Ui
