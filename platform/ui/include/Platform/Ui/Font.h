#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// A font ready to measure and draw, or the reason there is none.
struct FontLoadResult {
    std::shared_ptr<const Ui::Font> Loaded;
    std::string Error;

    bool Ok() const { return Loaded != nullptr; }
};

// A TrueType font read with stb_truetype, measured the way the window draws text, so a
// layout computed headless matches the screen: a size in pixels is the height from the
// highest ascender to the lowest descender, each glyph advances by its own width at
// that scale (unrounded), there is no kerning, and a line is one size high. A code point
// the font lacks advances like its missing-glyph box.
class Font {
public:
    // 16 MiB: every font we ship is far below; a larger file is refused, not parsed.
    static constexpr std::size_t MaxFileBytes = 16u * 1024u * 1024u;

    static FontLoadResult LoadFromFile(const std::filesystem::path& path);
    static FontLoadResult LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& GetName() const { return _name; }
    // The file's bytes, for the renderer's atlas.
    const std::vector<std::uint8_t>& GetData() const;

    float GetAdvance(char32_t codePoint, float pixelSize) const;
    float GetLineHeight(float pixelSize) const { return pixelSize; }
    float GetAscent(float pixelSize) const;
    float GetDescent(float pixelSize) const;  // negative: below the baseline
    bool HasGlyph(char32_t codePoint) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, std::string name);

    std::unique_ptr<Impl> _impl;
    std::string _name;
};

}  // namespace Platform::Ui
