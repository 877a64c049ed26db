#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

struct ImFont;
struct ImFontAtlas;

namespace Platform::Render {

// The interface's two faces (regular and bold) rasterised once into one texture with
// Dear ImGui's atlas; glyphs are drawn scaled from the atlas size.
class FontAtlas {
public:
    // Text renders sharp up to about this size and is scaled beyond it.
    static constexpr float AtlasPixelSize = 40.0f;

    // A face that cannot be read is logged; text then draws in whichever face loaded,
    // or not at all.
    FontAtlas(const std::filesystem::path& regular, const std::filesystem::path& bold);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    ImFont* Regular() const { return _regular; }
    ImFont* Bold() const { return _bold ? _bold : _regular; }
    GLuint Texture() const { return _texture; }

private:
    std::unique_ptr<ImFontAtlas> _atlas;
    ImFont* _regular = nullptr;
    ImFont* _bold = nullptr;
    GLuint _texture = 0;
};

}  // namespace Platform::Render
