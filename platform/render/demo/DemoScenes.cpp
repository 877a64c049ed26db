/*
 * Builds the scenes shared by the demo and the benchmarks: a city of boxes, a canvas with a dialog
 * or a notification on it, and the options for the window. The UI builders go through three small
 * helpers that place a rectangle, give it an image or give it a label. BuildCanvas comes first, as
 * the rectangle it returns is the parent the other UI builders need. DemoProgram::Start loads the
 * scene, sets the screen and the font, and then runs one step so that the first layout is done.
 */
#include "DemoScenes.h"

#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Light.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Render::Demo {

namespace {

// Anchored at `anchor` of the parent, at `position` from it.
Ui::RectTransform& Rect(const char* name, Ui::RectTransform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                        Engine::Vector2 size) {
    // Both anchors sit on one point, so the size delta is the plain size. The pivot is that same
    // point, so an offset is measured between matching edges: anchor {0.5, 1} with position {0,
    // -20} puts the top edge 20 below the parent's top.
    Ui::RectTransform& rect = Ui::UIObjects::Create(name, parent);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Returns the image so that the caller can add components to its object or use its rectangle as a
// parent.
Ui::Image& Panel(const char* name, Ui::RectTransform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                 Engine::Vector2 size, Engine::Color color) {
    auto* image = Rect(name, parent, anchor, position, size).GetGameObject().AddComponent<Ui::Image>();
    image->SetColor(color);
    return *image;
}

void Text(Ui::RectTransform& parent, const char* text, Engine::Vector2 position, Engine::Vector2 size, float fontSize,
          Engine::Color color = Engine::Color::Black()) {
    auto* label = Rect("Text", parent, {0.5f, 0.5f}, position, size).GetGameObject().AddComponent<Ui::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetText(text);
}

constexpr Engine::Vector2 Centre{0.5f, 0.5f};

}  // namespace

void BuildCity(Engine::Scene& scene, int columns, int rows) {
    Engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    cameraObject.GetTransform().SetPosition({0.0f, 40.0f, -60.0f});
    cameraObject.GetTransform().SetRotation(Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
    auto* camera = cameraObject.AddComponent<Engine::Camera>();
    camera->SetFarClipPlane(1000.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.55f, 0.75f, 0.95f, 1.0f});
    Engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetRotation(Engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun.AddComponent<Engine::Light>();

    // One mesh and two materials are shared by all the blocks, however many there are.
    const auto box = Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube);
    auto grey = std::make_shared<Engine::Material>();
    grey->color = {0.7f, 0.7f, 0.75f, 1.0f};
    auto red = std::make_shared<Engine::Material>();
    red->color = {0.8f, 0.3f, 0.2f, 1.0f};
    // With 150 columns, block 152 is column 2 of row 1: x = (2 - 75) * 2 = -146, z = 2, height 1 +
    // 152 % 7 = 6, and grey, since 152 % 5 is 2. With zero columns the loop does not run, so
    // nothing is divided by zero.
    for (int i = 0; i < columns * rows; ++i) {
        Engine::GameObject& block = scene.CreateGameObject("Block");
        const float height = 1.0f + static_cast<float>(i % 7);
        // Half the height as y makes each block stand on the ground at y = 0, whatever its height
        // from 1 to 7.
        block.GetTransform().SetPosition({static_cast<float>(i % columns - columns / 2) * 2.0f, height / 2.0f,
                                          static_cast<float>(i / columns) * 2.0f});
        block.GetTransform().SetLocalScale({1.0f, height, 1.0f});
        block.AddComponent<Engine::MeshFilter>()->SetSharedMesh(box);
        block.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(i % 5 == 0 ? red : grey);
    }
}

Ui::RectTransform& BuildCanvas(Engine::Scene& scene) {
    Ui::RectTransform& canvasRect = Ui::UIObjects::Create(scene, "Canvas");
    canvasRect.GetGameObject().AddComponent<Ui::Canvas>();
    canvasRect.GetGameObject().AddComponent<Ui::GraphicRaycaster>();
    // Made along with the canvas, so a second call on the same scene would add a second event
    // system.
    Engine::GameObject& events = scene.CreateGameObject("EventSystem");
    events.AddComponent<Ui::EventSystem>();
    events.AddComponent<Ui::UIInputModule>();
    return canvasRect;
}

void BuildDialog(Ui::RectTransform& canvas) {
    // Created before the dialog, so that it lies beneath it and dims what is behind.
    Panel("Shade", canvas, Centre, {0, 0}, {Width, Height}, {0.0f, 0.0f, 0.0f, 0.5f});
    Ui::Image& dialog = Panel("Dialog", canvas, Centre, {0, 0}, {520, 300}, Engine::Color::White());
    dialog.GetGameObject().AddComponent<Ui::CanvasGroup>()->SetAlpha(0.95f);
    Ui::RectTransform& rect = *dialog.GetRectTransform();
    Text(rect, "<b>Leave the game?</b>", {0, 110}, {480, 40}, 28.0f);
    Text(rect, "Your tower is saved. You can come back at any time and <color=#3070FF>carry on</color>.", {0, 20},
         {480, 100}, 20.0f);
    for (int i = 0; i < 2; ++i) {
        // Button 0 is the green Yes on the left, button 1 the red No on the right. At 120 either
        // side of the centre and 180 wide, they span 30 to 210 each way, inside the dialog's half
        // width of 260.
        Ui::Image& image =
            Panel("Button", rect, Centre, {i == 0 ? -120.0f : 120.0f, -100.0f}, {180, 56},
                  i == 0 ? Engine::Color{0.2f, 0.6f, 0.3f, 1.0f} : Engine::Color{0.7f, 0.2f, 0.2f, 1.0f});
        image.GetGameObject().AddComponent<Ui::Button>()->SetTargetGraphic(&image);
        Text(*image.GetRectTransform(), i == 0 ? "Yes" : "No", {0, 0}, {160, 48}, 22.0f, Engine::Color::White());
    }
}

void BuildNotification(Ui::RectTransform& canvas) {
    Ui::Image& toast = Panel("Notification", canvas, {0.5f, 1.0f}, {0, -20}, {460, 84}, {0.13f, 0.16f, 0.22f, 0.92f});
    Ui::RectTransform& rect = *toast.GetRectTransform();
    // The toast is 84 high and the icon 56, which leaves 14 above and below, the same as the
    // margin on its left.
    Panel("Icon", rect, {0.0f, 0.5f}, {14, 0}, {56, 56}, {1.0f, 0.78f, 0.2f, 1.0f});
    // Centred 40 to the right to clear the icon: 340 wide, the text starts 100 from the toast's
    // left edge, and the icon ends at 70.
    Text(rect, "<b>New block unlocked!</b>", {40, 16}, {340, 30}, 22.0f, Engine::Color::White());
    Text(rect, "Fractions: <color=#FFC833>3 of 5</color> standards mastered", {40, -16}, {340, 28}, 17.0f,
         {0.85f, 0.88f, 0.95f, 1.0f});
}

WindowedLoopOptions LoopOptions() {
    WindowedLoopOptions options;
    options.Window.Width = Width;
    options.Window.Height = Height;
    // With vsync on, a frame would wait for the display, and a benchmark would time that wait.
    options.Window.Vsync = false;
    options.Window.Resizable = false;
    options.Window.HighDpi = false;
    options.RegularFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans.ttf";
    options.BoldFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans-Bold.ttf";
    return options;
}

Engine::EngineOptions DemoProgram::Options(Engine::SteppedClock& clock) {
    Engine::EngineOptions options;
    // Only the address is stored, so the clock has to outlive the engine that uses these options.
    options.Clock = &clock;
    return options;
}

void DemoProgram::Start() {
    _engine.Scenes().LoadScene("Demo/Frame.scene");
    Engine::Screen::SetResolution(Width, Height);
    auto& ui = Ui::UIRuntime::Current();
    // The UI keeps a screen size of its own, so it gets the same values as Screen. Size and font
    // are set before the step below, because its layout pass depends on them.
    ui.SetScreenSize({Width, Height});
    const auto font = Ui::Font::LoadFromFile(std::string(KORVO_FONT_DIR) + "/DejaVuSans.ttf");
    // A font that cannot be read is logged and the start goes on, without a default font set here.
    if (font.Ok()) ui.SetDefaultFont(font.Loaded);
    else Log::Debug::LogError("The demo font could not be read: " + font.Error);
    _engine.Step(0.02);  // Start calls and the first layout pass
}

}  // namespace Platform::Render::Demo
