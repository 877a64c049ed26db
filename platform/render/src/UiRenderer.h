#pragma once

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "FontAtlas.h"
#include "GlProgram.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Render/Fwd.h"
#include "Platform/Render/RichTextStyle.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/TreeStamp.h"

namespace Platform::Render {

// The 2-D pass over the retained UI model, drawn over the world: root canvases by their
// sorting order (equal orders as registered), each tree in sibling order; an inactive
// object, a disabled graphic or a disabled canvas is skipped with what is below it. A
// graphic is drawn in Graphic::GetDrawColor(): its colour and tint times its canvas
// groups' alpha, which the walk carries down the tree. Nothing is drawn that would not
// be seen: a graphic whose colour reaches alpha 0, anything below a canvas group whose
// alpha is 0 (not walked at all), and, on a screen-space canvas, a graphic whose
// rectangle on screen lies outside the screen or its masks.
// Corners come from the rectangles' world matrices, so a scale about the pivot (a popup
// opening) and a rotation draw as they are; a canvas with a camera (screen-space camera,
// world space) is projected through that camera. Masks cut what is below them to their
// rectangle on screen: the same rectangle the UI's hit test uses.
//
// Each root canvas keeps what it drew (vertices, indices and commands, in buffers of its
// own on the GPU) and draws it again while its tree looks the same (Ui::TreeStamp) and
// the screen keeps its size: a still frame builds and uploads nothing. A canvas with a
// camera is built every frame (the camera may move), and so is one with a focused input
// field, whose caret blinks, or with a colour fade running.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, const std::filesystem::path& regularFont, const std::filesystem::path& boldFont);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Screen in drawable pixels; time drives the caret's blink.
    void Draw(int screenWidth, int screenHeight, double time);
    int LastDrawCalls() const { return _drawCalls; }
    // The graphics drawn (kept or built) in the last frame.
    int LastGraphics() const { return _graphics; }
    // The root canvases built again in the last frame (the rest drew what they kept).
    int LastRebuilt() const { return _rebuilt; }

private:
    struct Clip {
        float x0, y0, x1, y1;  // top-left origin, pixels
    };
    // What one root canvas drew, kept for the next frames.
    struct KeptCanvas {
        std::unique_ptr<ImDrawList> list;
        Ui::TreeStamp tree;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        int width = 0;
        int height = 0;
        int graphics = 0;
        // Built through a camera or with a caret: never kept.
        bool live = true;
        bool drawn = false;
    };
    KeptCanvas& KeptFor(const Ui::Canvas& canvas);
    void Release(KeptCanvas& kept);
    void BuildCanvas(Ui::Canvas& canvas, KeptCanvas& kept);
    void DrawObject(Engine::Transform& transform, int siblingIndex, const Ui::ICanvasCamera* camera, Clip clip,
                    float groupAlpha);
    // Whether a graphic's local rectangle lies outside the clip on screen.
    bool Hidden(const Ui::RectTransform& rect, Engine::Rect local, Clip clip) const;
    void DrawImage(const Ui::Image& image, Engine::Color color, const Ui::ICanvasCamera* camera);
    void DrawRawImage(const Ui::RawImage& image, Engine::Color color, const Ui::ICanvasCamera* camera);
    void DrawLabel(const Ui::Label& label, Engine::Color base, const Ui::ICanvasCamera* camera);
    void DrawCaret(const Ui::InputField& field, const Ui::ICanvasCamera* camera);
    // A point of a rectangle's local space on screen, top-left origin.
    ImVec2 ToScreen(const Ui::RectTransform& rect, float x, float y, const Ui::ICanvasCamera* camera) const;
    Clip ScreenBounds(const Ui::RectTransform& rect, Engine::Rect local, const Ui::ICanvasCamera* camera) const;
    void Upload(const KeptCanvas& kept);
    void Render();

    TextureCache& _textures;
    FontAtlas _fonts;
    GlProgram _program;
    std::unique_ptr<ImDrawListSharedData> _shared;
    std::unordered_map<const Ui::Canvas*, KeptCanvas> _kept;
    // This frame's root canvases in drawing order, with what each drew.
    std::vector<Ui::Canvas*> _roots;
    std::vector<KeptCanvas*> _order;
    std::vector<GlyphStyle> _styles;
    // The canvas being built and the tree walk's state.
    KeptCanvas* _building = nullptr;
    // The canvas whose layer is being built: a canvas under it that sorts itself is a
    // layer of its own and is left out of this one.
    const Engine::Transform* _layer = nullptr;
    ImDrawList* _list = nullptr;
    const Ui::UIRuntime* _runtime = nullptr;
    int _width = 0;
    int _height = 0;
    double _time = 0.0;
    int _drawCalls = 0;
    int _graphics = 0;
    int _rebuilt = 0;
};

}  // namespace Platform::Render
