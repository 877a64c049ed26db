#pragma once

#include <string>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

// How the platform draws a custom cursor: by the system where it can (Auto), or always
// in software.
enum class CursorMode { Auto = 0, ForceSoftware = 1 };

// The platform's mouse cursor: an image (a content path; empty for the system's own
// arrow) and the point of the image that marks the pointer. The renderer gives the real
// one; headless runs keep a recording one.
class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetCursor(const std::string& texture, Vector2 hotspot, CursorMode mode) = 0;
};

}  // namespace Platform::Engine
