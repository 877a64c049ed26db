/*
 * Turns pixel buffers into GL textures, one per owner address, and hands out a one-pixel white
 * texture when there is nothing usable to upload. Get uploads on the first request and returns
 * that texture until the owner expires; Sweep deletes what expired owners left behind. The
 * constructor and destructor make GL calls too, so a context must be current for both.
 */
#include "TextureCache.h"

namespace Platform::Render {

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = Upload(1, 1, white);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &_white);
}

GLuint TextureCache::Upload(int width, int height, const std::uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint TextureCache::Get(const std::shared_ptr<const void>& owner, int width, int height,
                         const std::vector<std::uint8_t>& rgba, bool bottomUp) {
    if (!owner || width <= 0 || height <= 0) return _white;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    // GL reads the full width * height * 4 bytes, so a shorter buffer would be read past its end.
    if (rgba.size() < bytes) return _white;
    auto found = _entries.find(owner.get());
    if (found != _entries.end()) {
        // A live owner's entry is returned as it stands: size, pixels and bottomUp count only at
        // its first upload.
        if (!found->second.owner.expired()) return found->second.texture;
        glDeleteTextures(1, &found->second.texture);
        _entries.erase(found);
    }
    GLuint texture = 0;
    if (bottomUp) {
        texture = Upload(width, height, rgba.data());
    } else {
        // GL's row 0 is the bottom: flip a top-down picture once, at upload.
        std::vector<std::uint8_t> flipped(bytes);
        const std::size_t row = static_cast<std::size_t>(width) * 4u;
        for (int y = 0; y < height; ++y) {
            // With width 2 and height 3 a row is 8 bytes: y = 0 copies from byte 16, y = 1 from 8
            // and y = 2 from 0.
            const auto from = static_cast<std::size_t>(height - 1 - y) * row;
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
        }
        texture = Upload(width, height, flipped.data());
    }
    _entries[owner.get()] = {owner, texture};
    return texture;
}

void TextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform::Render
