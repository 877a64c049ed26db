#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Platform/Engine/ICursor.h"
#include "Platform/Ui/Fwd.h"

struct SDL_Cursor;

namespace Platform::Render {

// The cursor of SDL's window, the desktop's side of the engine's cursor. Pictures are
// content paths under the content folder (nothing outside it is read), decoded once
// each; the hotspot is the pixel that points, from the picture's top left. A picture
// that cannot be read or that the system refuses leaves the cursor as it was (logged).
// SDL makes the cursor in hardware where it can, so both modes take the same path.
//
// It needs SDL's video part running: the window's owner calls Release() before the
// window goes, after which the game may still hold it and every call is a no-op.
class SdlCursor final : public Engine::ICursor {
public:
    explicit SdlCursor(std::filesystem::path contentDirectory);
    ~SdlCursor() override;
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    // An empty texture goes back to the system's arrow.
    void SetCursor(const std::string& texture, Engine::Vector2 hotspot, Engine::CursorMode mode) override;
    // A null picture goes back to the system's arrow; false (logged) when refused.
    bool SetPicture(std::shared_ptr<const Ui::Texture2D> picture, Engine::Vector2 hotspot);
    void SetVisible(bool visible);

    // The texture of the cursor shown now; empty for the system's arrow.
    const std::string& Current() const { return _current; }
    void Release();

private:
    std::shared_ptr<const Ui::Texture2D> Picture(const std::string& texture);

    std::filesystem::path _contentDirectory;
    std::map<std::string, std::shared_ptr<const Ui::Texture2D>> _pictures;
    std::string _current;
    SDL_Cursor* _cursor = nullptr;
    bool _released = false;
};

}  // namespace Platform::Render
