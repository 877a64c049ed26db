/*
 * Loads a TrueType font from a file or a byte buffer and answers metric questions in pixels.
 * LoadFromFile reads the bytes and passes them to LoadFromMemory, which checks, parses and wraps
 * them; a refused font comes back as null with a message. Metrics are held in font units and
 * scaled on each request, so one Font serves any pixel size.
 */
#include "Platform/Ui/Font.h"

#include <fstream>
#include <system_error>
#include <unordered_map>

#include <stb_truetype.h>

namespace Platform::Ui {

struct Font::Impl {
    // info keeps a raw pointer into this buffer, so the vector must not be resized or replaced
    // once the font is initialised.
    std::vector<std::uint8_t> data;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    // Advances in font units, looked up once per code point (main thread only).
    mutable std::unordered_map<char32_t, int> advances;

    float Scale(float pixelSize) const { return stbtt_ScaleForPixelHeight(&info, pixelSize); }
};

Font::Font(std::unique_ptr<Impl> impl, std::string name) : _impl(std::move(impl)), _name(std::move(name)) {}
Font::~Font() = default;

FontLoadResult Font::LoadFromFile(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {nullptr,
                "Cannot load the font '" + name + "': " + path.string() + " cannot be read (" + error.message() + ")"};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > MaxFileBytes) {
        return {nullptr, "Cannot load the font '" + name + "': " + std::to_string(size) +
                             " bytes is above the limit of " + std::to_string(MaxFileBytes)};
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A failed open and a file that shrank since its size was taken both end here. An empty file
    // passes and is refused by the 12-byte check in LoadFromMemory.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return {nullptr, "Cannot load the font '" + name + "': " + path.string() + " cannot be read"};
    }
    return LoadFromMemory(std::move(bytes), name);
}

FontLoadResult Font::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    if (bytes.size() > MaxFileBytes) {
        return {nullptr, "Cannot load the font '" + name + "': " + std::to_string(bytes.size()) +
                             " bytes is above the limit of " + std::to_string(MaxFileBytes)};
    }
    auto impl = std::make_unique<Impl>();
    impl->data = std::move(bytes);
    // stb_truetype trusts the offsets it reads; a file too short for its own table
    // directory is refused before it is parsed.
    const int offset = impl->data.size() >= 12 ? stbtt_GetFontOffsetForIndex(impl->data.data(), 0) : -1;
    // A negative offset covers both data that is too short and data stb_truetype does not
    // recognise.
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        return {nullptr, "Cannot load the font '" + name + "': it is not a TrueType font"};
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    return {std::shared_ptr<const Font>(new Font(std::move(impl), std::move(name))), {}};
}

const std::vector<std::uint8_t>& Font::GetData() const { return _impl->data; }

// The first request for a code point stores its unscaled advance, and later ones only multiply.
// With ascent 800 and descent -200, a pixel size of 20 gives the scale 20 / 1000 = 0.02, so an
// advance of 500 becomes 10 pixels.
float Font::GetAdvance(char32_t codePoint, float pixelSize) const {
    auto found = _impl->advances.find(codePoint);
    if (found == _impl->advances.end()) {
        int advance = 0;
        int leftBearing = 0;
        stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(codePoint), &advance, &leftBearing);
        found = _impl->advances.emplace(codePoint, advance).first;
    }
    return static_cast<float>(found->second) * _impl->Scale(pixelSize);
}

float Font::GetAscent(float pixelSize) const { return static_cast<float>(_impl->ascent) * _impl->Scale(pixelSize); }
float Font::GetDescent(float pixelSize) const { return static_cast<float>(_impl->descent) * _impl->Scale(pixelSize); }

// Index 0 is the glyph a font shows for characters it lacks.
bool Font::HasGlyph(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codePoint)) != 0;
}

}  // namespace Platform::Ui
