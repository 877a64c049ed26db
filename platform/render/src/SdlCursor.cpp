#include "Platform/Render/SdlCursor.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "Platform/Log/Debug.h"
#include "Platform/Ui/Texture2D.h"

namespace Platform::Render {

SdlCursor::~SdlCursor() {
    if (_cursor) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_cursor);
    }
}

bool SdlCursor::SetCursor(std::shared_ptr<const Ui::Texture2D> texture, Engine::Vector2 hotspot) {
    if (!texture) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        if (_cursor) SDL_FreeCursor(_cursor);
        _cursor = nullptr;
        return true;
    }
    const int width = texture->GetWidth();
    const int height = texture->GetHeight();
    // The UI's pictures are bottom-up; a cursor surface is top-down.
    std::vector<std::uint8_t> topDown(texture->GetPixels().size());
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    for (int y = 0; y < height; ++y) {
        std::copy_n(texture->GetPixels().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row),
                    row, topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Debug::LogWarning(std::string("The cursor picture was refused: ") + SDL_GetError());
        return false;
    }
    const int x = std::clamp(static_cast<int>(hotspot.x), 0, width - 1);
    const int y = std::clamp(static_cast<int>(hotspot.y), 0, height - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, x, y);
    SDL_FreeSurface(surface);
    if (!cursor) {
        Log::Debug::LogWarning(std::string("The cursor could not be made: ") + SDL_GetError());
        return false;
    }
    SDL_SetCursor(cursor);
    if (_cursor) SDL_FreeCursor(_cursor);
    _cursor = cursor;
    return true;
}

void SdlCursor::SetVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace Platform::Render
