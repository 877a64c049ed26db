#include "FontAtlas.h"

#include <imgui.h>

#include "Platform/Log/Debug.h"
#include "TextureCache.h"

namespace Platform::Render {

namespace {

// Latin with its extensions, general punctuation, currency, arrows and the symbols the
// texts use; DejaVu covers them all.
const ImWchar GlyphRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x2000, 0x206F,
                               0x20A0, 0x20CF, 0x2100, 0x214F, 0x2190, 0x21FF, 0x2200, 0x22FF,
                               0x2500, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};

ImFont* Load(ImFontAtlas& atlas, const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        Log::Debug::LogError("The font " + path.string() + " could not be read");
        return nullptr;
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    return atlas.AddFontFromFileTTF(path.string().c_str(), FontAtlas::AtlasPixelSize, &config, GlyphRanges);
}

}  // namespace

FontAtlas::FontAtlas(const std::filesystem::path& regular, const std::filesystem::path& bold)
    : _atlas(std::make_unique<ImFontAtlas>()) {
    _regular = Load(*_atlas, regular);
    _bold = Load(*_atlas, bold);
    if (!_regular) _regular = _bold;
    if (!_regular) _atlas->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    _atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The atlas is top-down like any picture ImGui draws; its texture coordinates say so.
    _texture = TextureCache::Upload(width, height, pixels);
    _atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_texture)));
    if (!_regular) _regular = _atlas->Fonts.empty() ? nullptr : _atlas->Fonts[0];
}

FontAtlas::~FontAtlas() { glDeleteTextures(1, &_texture); }

}  // namespace Platform::Render
