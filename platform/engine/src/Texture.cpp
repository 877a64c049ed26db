/*
 * Holds a named image as RGBA bytes and refuses, on construction, a buffer that does not fit its
 * dimensions.
 */
#include "Platform/Engine/Texture.h"

#include <stdexcept>

namespace Platform::Engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgbaPixels)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgbaPixels)) {
    // Four bytes per pixel: 2x2 needs exactly 16. Dimensions are checked first, before negative
    // values could wrap in the cast.
    if (width <= 0 || height <= 0 ||
        _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        throw std::invalid_argument("texture " + _name + ": " + std::to_string(_pixels.size()) + " bytes do not make " +
                                    std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels");
    }
}

}  // namespace Platform::Engine
