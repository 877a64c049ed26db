/*
 * Draws a frame by clearing the window, running the world renderer for each camera and laying the
 * UI over the result, then lets the texture cache and the world renderer sweep. Along the way it
 * gathers the draw statistics. ReadPixels and WriteScreenshot copy the back buffer out, so they
 * belong after DrawFrame and before the buffers are swapped.
 */
#include "Platform/Render/Renderer.h"

#include <epoxy/gl.h>

#include "Platform/Engine/Camera.h"
#include "TextureCache.h"
#include "UiRenderer.h"
#include "WorldRenderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Platform::Render {

// The cache is dereferenced to build the other two, so it has to be initialised before them.
Renderer::Renderer(const std::filesystem::path& regularFont, const std::filesystem::path& boldFont)
    : _textures(std::make_unique<TextureCache>()),
      _world(std::make_unique<WorldRenderer>(*_textures)),
      _ui(std::make_unique<UiRenderer>(*_textures, regularFont, boldFont)) {}

// Defined here because the unique_ptr members need the complete renderer types to delete them.
Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height, double time) {
    _statistics = {};
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask and the scissor box, so a leftover of either would leave parts
    // of the last frame.
    glDepthMask(GL_TRUE);
    // Whatever no camera covers is black, not last frame's picture.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Engine::Camera::RenderCameras([this](Engine::Camera& camera) {
        _world->Draw(camera);
        // World counts add up over the cameras; the UI is drawn once, so its counts are simply
        // assigned.
        _statistics.worldDrawCalls += _world->LastDrawCalls();
        _statistics.outlineDrawCalls += _world->LastOutlineDrawCalls();
        _statistics.worldInstancesWritten += _world->LastInstancesWritten();
    });
    _ui->Draw(width, height, time);
    _statistics.uiDrawCalls = _ui->LastDrawCalls();
    _statistics.uiGraphics = _ui->LastGraphics();
    _statistics.uiRebuiltCanvases = _ui->LastRebuilt();
    _textures->Sweep();
    _world->Sweep();
}

// GL hands back the bottom row first, so the rows are turned over: with a height of 3, output row
// 0 comes from row 2.
std::vector<std::uint8_t> Renderer::ReadPixels(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row), row,
                    topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    // The window has no transparency: a screenshot is opaque.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

// Returns an empty string on success and a message otherwise. A folder that cannot be made is not
// reported by itself; the write that follows then fails.
std::string Renderer::WriteScreenshot(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return "nothing drawn to write to " + file.string();
    const auto pixels = ReadPixels(width, height);
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
        return "the screenshot could not be written to " + file.string();
    }
    return {};
}

}  // namespace Platform::Render
