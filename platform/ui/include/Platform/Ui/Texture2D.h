#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"

namespace Platform::Ui {

// A decoded picture the renderer uploads: rows bottom-up as the engine reads them (row
// 0 is the bottom), four bytes per pixel (red, green, blue, alpha). Immutable once made,
// so one texture is shared by every sprite cut from it, also across threads.
class Texture2D {
public:
    // Pixels must hold width x height x 4 bytes (anything else is cut or padded with 0).
    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgbaPixels);

    const std::string& GetName() const { return _name; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    const std::vector<std::uint8_t>& GetPixels() const { return _pixels; }
    // Outside the picture: clear.
    Engine::Color GetPixel(int x, int y) const;

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Platform::Ui
