#pragma once

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "FontAtlas.h"
#include "GlProgram.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Render/Fwd.h"
#include "Platform/Ui/Fwd.h"

struct ImDrawList;
struct ImDrawListSharedData;
struct ImVec2;

namespace Platform::Render {

// The 2-D pass over the retained UI model, drawn over the world: root canvases by their
// sorting order (equal orders as registered), each tree in sibling order; an inactive
// object, a disabled graphic or a disabled canvas is skipped with what is below it. A
// graphic's colour already carries its canvas groups' alpha (Graphic::GetDrawColor).
// Corners come from the rectangles' world matrices, so a scale about the pivot (a popup
// opening) and a rotation draw as they are; a canvas with a camera (screen-space camera,
// world space) is projected through that camera. Masks cut what is below them to their
// rectangle on screen: the same rectangle the UI's hit test uses.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, const std::filesystem::path& regularFont, const std::filesystem::path& boldFont);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Screen in drawable pixels; time drives the caret's blink.
    void Draw(int screenWidth, int screenHeight, double time);
    int LastDrawCalls() const { return _drawCalls; }
    int LastGraphics() const { return _graphics; }

private:
    struct Clip {
        float x0, y0, x1, y1;  // top-left origin, pixels
    };
    void DrawCanvas(Ui::Canvas& canvas);
    void DrawObject(Engine::Transform& transform, const Ui::ICanvasCamera* camera, Clip clip);
    void DrawImage(const Ui::Image& image, const Ui::ICanvasCamera* camera);
    void DrawRawImage(const Ui::RawImage& image, const Ui::ICanvasCamera* camera);
    void DrawLabel(const Ui::Label& label, const Ui::ICanvasCamera* camera);
    void DrawCaret(const Engine::GameObject& object, const Ui::ICanvasCamera* camera);
    // A point of a rectangle's local space on screen, top-left origin.
    ImVec2 ToScreen(const Ui::RectTransform& rect, float x, float y, const Ui::ICanvasCamera* camera) const;
    Clip ScreenBounds(const Ui::RectTransform& rect, const Ui::ICanvasCamera* camera) const;
    void Render();

    TextureCache& _textures;
    FontAtlas _fonts;
    GlProgram _program;
    std::unique_ptr<ImDrawListSharedData> _shared;
    std::unique_ptr<ImDrawList> _list;
    GLuint _vao = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    int _width = 0;
    int _height = 0;
    double _time = 0.0;
    int _drawCalls = 0;
    int _graphics = 0;
};

}  // namespace Platform::Render
