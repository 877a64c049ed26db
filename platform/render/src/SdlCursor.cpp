/*
 * Shows a picture from the content folder as the mouse cursor. SetCursor finds the picture by
 * name, through a cache, and SetPicture turns it into an SDL cursor that this object owns until it
 * is replaced or released. After Release the other calls that would change the cursor do nothing,
 * so Release should run while SDL's video is still up.
 */
#include "Platform/Render/SdlCursor.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Ui/Texture2D.h"
#include "Platform/Ui/TextureLoader.h"

namespace Platform::Render {

namespace {

// A content path stays inside the content folder: no root, no "..".
bool IsInsideContent(const std::filesystem::path& path) {
    if (path.empty() || path.has_root_path()) return false;
    // Compares whole path parts, so "a..b" passes while "ui/../x" does not.
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

SdlCursor::SdlCursor(std::filesystem::path contentDirectory) : _contentDirectory(std::move(contentDirectory)) {}

SdlCursor::~SdlCursor() { Release(); }

// May be called early and again by the destructor; the flag makes the second call do nothing.
void SdlCursor::Release() {
    if (_released) return;
    _released = true;
    if (_cursor) {
        // The default cursor goes on first, so the one being freed is no longer in use.
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_cursor);
        _cursor = nullptr;
    }
}

// Null after a warning when the path or the file is no good. Failures are not cached, so the next
// request tries the file again.
std::shared_ptr<const Ui::Texture2D> SdlCursor::Picture(const std::string& texture) {
    if (const auto found = _pictures.find(texture); found != _pictures.end()) return found->second;
    const std::filesystem::path relative(texture);
    if (!IsInsideContent(relative)) {
        Log::Debug::LogWarning("The cursor picture " + texture + " is not a content path");
        return nullptr;
    }
    const auto loaded = Ui::TextureLoader::LoadFromFile(_contentDirectory / relative);
    if (!loaded.Ok()) {
        Log::Debug::LogWarning("The cursor picture " + texture + " could not be read: " + loaded.Error);
        return nullptr;
    }
    _pictures.emplace(texture, loaded.Loaded);
    return loaded.Loaded;
}

// An empty name brings back the system's cursor. If a picture cannot be loaded or made, both the
// shown cursor and _current stay as they were.
void SdlCursor::SetCursor(const std::string& texture, Engine::Vector2 hotspot, Engine::CursorMode) {
    if (_released) return;
    if (texture.empty()) {
        SetPicture(nullptr, hotspot);
        _current.clear();
        return;
    }
    auto picture = Picture(texture);
    if (picture && SetPicture(std::move(picture), hotspot)) _current = texture;
}

// A null picture means the default cursor and counts as success. On false the previous cursor is
// still in place.
bool SdlCursor::SetPicture(std::shared_ptr<const Ui::Texture2D> picture, Engine::Vector2 hotspot) {
    if (_released) return false;
    if (!picture) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        if (_cursor) SDL_FreeCursor(_cursor);
        _cursor = nullptr;
        return true;
    }
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    if (width <= 0 || height <= 0) {
        Log::Debug::LogWarning("The cursor picture " + picture->GetName() + " is empty");
        return false;
    }
    // The UI's pictures are bottom-up; a cursor surface is top-down.
    std::vector<std::uint8_t> topDown(picture->GetPixels().size());
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    for (int y = 0; y < height; ++y) {
        std::copy_n(
            picture->GetPixels().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row),
            row, topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    // The surface borrows the pixels in topDown instead of copying them, so the vector has to live
    // until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Debug::LogWarning(std::string("The cursor picture was refused: ") + SDL_GetError());
        return false;
    }
    // SDL refuses a hotspot outside the picture: for one 32 pixels wide, 40 becomes 31 and -5
    // becomes 0.
    const int x = std::clamp(static_cast<int>(hotspot.x), 0, width - 1);
    const int y = std::clamp(static_cast<int>(hotspot.y), 0, height - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, x, y);
    // The cursor has its own copy of the picture by now, so the surface can go whether or not the
    // cursor was made.
    SDL_FreeSurface(surface);
    if (!cursor) {
        Log::Debug::LogWarning(std::string("The cursor could not be made: ") + SDL_GetError());
        return false;
    }
    // The new cursor is set before the old one is freed, since freeing the active cursor makes SDL
    // fall back to the default.
    SDL_SetCursor(cursor);
    if (_cursor) SDL_FreeCursor(_cursor);
    _cursor = cursor;
    return true;
}

void SdlCursor::SetVisible(bool visible) {
    if (!_released) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace Platform::Render
