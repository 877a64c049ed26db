#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Engine {

// Pixels a material is drawn with: rows from the top, four bytes (RGBA) per pixel. The
// model only holds them; a renderer uploads them once per texture object.
class Texture {
public:
    // A pixel buffer of another size than width x height x 4 is refused
    // (std::invalid_argument): it would be read past its end.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgbaPixels);

    const std::string& GetName() const { return _name; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    const std::vector<std::uint8_t>& GetPixels() const { return _pixels; }

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Platform::Engine
