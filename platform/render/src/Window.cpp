/*
 * Opens an SDL window with an OpenGL 3.3 core context and answers questions about its size and
 * state. Open does the work that can fail, undoing its earlier steps on failure, and hands the
 * finished handles to a Window, whose destructor frees them. Sizes are asked of SDL at each call,
 * so they follow a resize without any event handling here.
 */
#include "Platform/Render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "Platform/Log/Debug.h"

namespace Platform::Render {

namespace {

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

}  // namespace

Window::OpenResult Window::Open(const WindowOptions& options) {
    // Touches come as touches only: SDL's synthetic mouse events would press every
    // button twice in the UI.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game keeps running (and the server-side timers with it) when minimised.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        return {nullptr, SdlError("the display could not be opened")};
    }
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.HighDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Width, options.Height, flags);
    if (!window) {
        // The message is taken before the clean-up, whose own SDL calls could replace the text
        // SDL_GetError returns.
        std::string error = SdlError("the window could not be made");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return {nullptr, error};
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::string error = SdlError("no OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
        return {nullptr, error};
    }
    SDL_GL_MakeCurrent(window, context);
    // A refused swap interval is not fatal: the window opens anyway, and the warning comes only if
    // vsync was asked for.
    if (SDL_GL_SetSwapInterval(options.Vsync ? 1 : 0) != 0 && options.Vsync) {
        Log::Debug::LogWarning(SdlError("vertical sync is not available"));
    }
    return {std::unique_ptr<Window>(new Window(window, context, options.Fullscreen)), {}};
}

Window::Window(SDL_Window* window, void* context, bool fullscreen)
    : _window(window), _context(context), _fullscreen(fullscreen) {}

// Goes in the reverse order of Open. GL objects must be deleted before this runs, while the
// context still exists.
Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

int Window::Width() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GetWindowSize(_window, nullptr, &height);
    return height;
}

// In pixels, the unit of the GL viewport; Width is in window units, and the two can differ on a
// high-DPI display.
int Window::DrawableWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int Window::DrawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

// A window 800 units wide with 1600 drawable pixels gives 2.0. A width of 0 gives 1.0 instead of
// dividing by zero.
float Window::PixelsPerPointX() const {
    const int points = Width();
    return points > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(points) : 1.0f;
}

float Window::PixelsPerPointY() const {
    const int points = Height();
    return points > 0 ? static_cast<float>(DrawableHeight()) / static_cast<float>(points) : 1.0f;
}

// On failure _fullscreen keeps its old value, so it still tells the last mode that SDL accepted.
bool Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Debug::LogWarning(SdlError("full screen could not be changed"));
        return false;
    }
    _fullscreen = fullscreen;
    return true;
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

// Tests only the minimised and hidden flags: a window merely covered by another still counts as
// visible.
bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

// Read the back buffer before this call: its contents are undefined after the swap.
void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

}  // namespace Platform::Render
