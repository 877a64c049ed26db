#pragma once

#include <memory>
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

struct SDL_Window;

namespace Platform::Render {

// A desktop window with an OpenGL 3.3 core context current on the calling thread (the
// main thread). SDL's video part is started for it and stopped with the last window.
class Window {
public:
    struct OpenResult {
        std::unique_ptr<Window> window;
        std::string error;  // why there is no window: no display, no OpenGL 3.3, ...
    };
    // Never throws for a missing display or driver: the error says what failed, so that
    // the program can run headless instead.
    static OpenResult Open(const WindowOptions& options);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In window points: what mouse positions are measured in.
    int Width() const;
    int Height() const;
    // In pixels: what is drawn into and read back.
    int DrawableWidth() const;
    int DrawableHeight() const;
    // Drawable pixels per window point, horizontally and vertically (1 without high DPI).
    float PixelsPerPointX() const;
    float PixelsPerPointY() const;

    bool IsFullscreen() const { return _fullscreen; }
    // Desktop-sized full screen; false when the display refused (logged).
    bool SetFullscreen(bool fullscreen);
    void SetSize(int width, int height);

    // Neither minimised nor hidden: a drawn frame can be seen.
    bool IsVisible() const;
    void SwapBuffers();
    SDL_Window* Handle() const { return _window; }

private:
    Window(SDL_Window* window, void* context, bool fullscreen);

    SDL_Window* _window;
    void* _context;
    bool _fullscreen;
};

}  // namespace Platform::Render
