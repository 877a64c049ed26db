#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Render/Fwd.h"

namespace Platform::Render {

// Draws one frame of the running engine into the current GL context: every listed
// camera in depth order (Camera::RenderCameras, so the pre- and post-render hooks run),
// then the UI over it. It only reads the engine and UI models.
class Renderer {
public:
    struct Statistics {
        int worldDrawCalls = 0;
        // Of the outlines drawn over the world (0 in a frame without one).
        int outlineDrawCalls = 0;
        // Instances of world renderers rewritten (0 in a frame in which nothing changed).
        int worldInstancesWritten = 0;
        int uiDrawCalls = 0;
        int uiGraphics = 0;
        // Root canvases whose geometry was built again (the others drew what they kept).
        int uiRebuiltCanvases = 0;
    };

    // The fonts are the UI's regular and bold faces.
    Renderer(const std::filesystem::path& regularFont, const std::filesystem::path& boldFont);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Into a drawable of this many pixels; time (seconds) drives blinking carets.
    void DrawFrame(int width, int height, double time);
    const Statistics& LastFrame() const { return _statistics; }

    // The drawn frame's pixels, RGBA rows from the top.
    static std::vector<std::uint8_t> ReadPixels(int width, int height);
    // Writes the drawn frame as a PNG; an error message, empty on success.
    static std::string WriteScreenshot(const std::filesystem::path& file, int width, int height);

private:
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<WorldRenderer> _world;
    std::unique_ptr<UiRenderer> _ui;
    Statistics _statistics;
};

}  // namespace Platform::Render
