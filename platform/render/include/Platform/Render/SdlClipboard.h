#pragma once

#include <string>

#include "Platform/Engine/IClipboard.h"

namespace Platform::Render {

// The desktop's clipboard through SDL, the windowed client's side of the engine's
// clipboard. It needs SDL's video part, which a window starts: while no window is open
// a read gives an empty text and a write is refused, both logged, so a game that keeps
// it past its window never touches a stopped SDL.
class SdlClipboard final : public Engine::IClipboard {
public:
    std::string GetText() const override;
    bool SetText(const std::string& text) override;
};

}  // namespace Platform::Render
