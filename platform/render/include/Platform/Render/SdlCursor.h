#pragma once

#include <memory>

#include "Platform/Render/IPlatformCursor.h"

struct SDL_Cursor;

namespace Platform::Render {

// The cursor of SDL's window; needs SDL's video part running (a Window open).
class SdlCursor final : public IPlatformCursor {
public:
    SdlCursor() = default;
    ~SdlCursor() override;
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    bool SetCursor(std::shared_ptr<const Ui::Texture2D> texture, Engine::Vector2 hotspot) override;
    void SetVisible(bool visible) override;

private:
    SDL_Cursor* _cursor = nullptr;
};

}  // namespace Platform::Render
