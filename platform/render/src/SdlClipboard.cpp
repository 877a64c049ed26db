/*
 * Reads and writes the system clipboard through SDL. Both ways first check that SDL's video part
 * is running, and failures end in a logged warning with an empty text or false.
 */
#include "Platform/Render/SdlClipboard.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "Platform/Log/Debug.h"

namespace Platform::Render {

namespace {

// The argument only completes the warning, as in "cannot be read".
bool VideoRunning(const char* what) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    Log::Debug::LogWarning(std::string("The clipboard cannot be ") + what + " without an open window");
    return false;
}

}  // namespace

std::string SdlClipboard::GetText() const {
    if (!VideoRunning("read")) return {};
    // SDL hands out a copy of its own, empty when the clipboard holds no text.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (!text) {
        Log::Debug::LogWarning(std::string("The clipboard could not be read: ") + SDL_GetError());
        return {};
    }
    // Builds the string before the unique_ptr hands SDL's copy to SDL_free.
    return text.get();
}

bool SdlClipboard::SetText(const std::string& text) {
    if (!VideoRunning("written")) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Debug::LogWarning(std::string("The clipboard could not be written: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Platform::Render
