#pragma once

namespace Platform::Engine {

// The current engine's screen in pixels. Headless it is whatever was set (the options'
// size at start); a renderer sets it to its window's drawable size. Cameras read it for
// their aspect and pixel rectangles. Needs a running engine (std::logic_error).
class Screen {
public:
    static int Width();
    static int Height();
    // Both above 0; anything else is logged and ignored.
    static void SetResolution(int width, int height);
};

}  // namespace Platform::Engine
