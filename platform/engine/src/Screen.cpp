/*
 * Reads and changes the screen size kept in the engine's rendering state, the same fields a
 * renderer reads.
 */
#include "Platform/Engine/Screen.h"

#include <string>

#include "EngineAccess.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

int Screen::Width() { return EngineAccess::RequireState().rendering.screenWidth; }

int Screen::Height() { return EngineAccess::RequireState().rendering.screenHeight; }

void Screen::SetResolution(int width, int height) {
    RenderingState& rendering = EngineAccess::RequireState().rendering;
    // Width and height are accepted or refused together: 1920 x 0 is logged and leaves both old
    // values in place.
    if (width <= 0 || height <= 0) {
        Log::Debug::LogError("Screen::SetResolution: " + std::to_string(width) + " x " + std::to_string(height) +
                             " is not a screen size; kept " + std::to_string(rendering.screenWidth) + " x " +
                             std::to_string(rendering.screenHeight));
        return;
    }
    rendering.screenWidth = width;
    rendering.screenHeight = height;
}

}  // namespace Platform::Engine
