#pragma once

#include <memory>

#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {
class Texture2D;
}

namespace Platform::Render {

// The operating system's mouse cursor: a picture with its hotspot (the pixel that
// points, from the picture's top left), or the system's arrow.
class IPlatformCursor {
public:
    virtual ~IPlatformCursor() = default;
    // A null texture goes back to the system's arrow. False (logged) when the system
    // refused the picture; the cursor is unchanged then.
    virtual bool SetCursor(std::shared_ptr<const Ui::Texture2D> texture, Engine::Vector2 hotspot) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Platform::Render
