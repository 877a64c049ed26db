#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"

namespace Game::World {

// A texture a preview was drawn into: four bytes per pixel (red, green, blue, alpha),
// rows bottom-up. Readable while its pixel copy is kept in main memory; once released
// (or destroyed) only a renderer's own copy remains and code reads nothing.
class PreviewTexture {
public:
    // Pixels must hold width x height x 4 bytes; anything else is cut or padded with 0.
    PreviewTexture(std::string name, int width, int height, std::vector<std::uint8_t> rgbaPixels);

    const std::string& GetName() const { return _name; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    bool IsReadable() const { return _readable; }
    // Throws std::logic_error when the texture is not readable.
    const std::vector<std::uint8_t>& GetPixels() const;
    Platform::Engine::Color GetPixel(int x, int y) const;
    // Drops the pixel copy; the texture is no longer readable. Idempotent.
    void ReleasePixels();

    bool IsDestroyed() const { return _destroyed; }
    // Frees the texture for good. Idempotent.
    void Destroy();

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    bool _readable = true;
    bool _destroyed = false;
};

}  // namespace Game::World
