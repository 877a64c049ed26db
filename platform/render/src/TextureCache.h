#pragma once

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Platform::Render {

// GL textures of the model's pixel buffers, uploaded on first use and kept while the
// model's object lives: an entry whose owner is gone is deleted at the next Sweep, so a
// new picture at a reused address is never drawn with the old one's pixels.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // bottomUp: row 0 of the pixels is the bottom of the picture (the UI's textures);
    // else the top (a material's). Texture coordinates always have v = 0 at the bottom.
    GLuint Get(const std::shared_ptr<const void>& owner, int width, int height, const std::vector<std::uint8_t>& rgba,
               bool bottomUp);
    GLuint White() const { return _white; }
    // Deletes the textures of owners that are gone; once a frame.
    void Sweep();

    static GLuint Upload(int width, int height, const std::uint8_t* rgba);

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        GLuint texture = 0;
    };
    std::unordered_map<const void*, Entry> _entries;
    GLuint _white = 0;
};

}  // namespace Platform::Render
