#pragma once

#include <string>

namespace Platform::Render {

// How the desktop window opens. Sizes are in window points; on a high-DPI display the
// drawable has more pixels than that (Window::DrawableWidth).
struct WindowOptions {
    std::string Title = "korvo";
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    // Swap buffers on the display's refresh; off lets a benchmark or a screenshot run
    // as fast as the renderer can.
    bool Vsync = true;
    bool Resizable = true;
    bool HighDpi = true;
};

}  // namespace Platform::Render
