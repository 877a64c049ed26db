/*
 * Gives a test a stepped engine, an open window, a camera and a canvas, and lets it check what was
 * drawn pixel by pixel. The constructor either sets all of this up or leaves `loop` null with the
 * reason in `error`, which is why a test starts with KORVO_REQUIRE_WINDOW. The test then adds
 * boxes, rects and images, calls Draw to step the engine and render one frame, and asks Pixel for
 * colours from the buffer Draw filled. A change to the scene shows in Pixel only after another
 * Draw.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"
#include "RenderFixture.h"

namespace Platform::Render::Testing {

// A stepped engine with an open window of a fixed size on the virtual display, a world
// camera looking along +z and a screen-overlay canvas.
class RenderScene : public ::testing::Test {
protected:
    static constexpr int Width = 320;
    static constexpr int Height = 240;

    // F12's pictures go to the folder given.
    explicit RenderScene(std::filesystem::path screenshotFolder = ".") {
        const auto& display = VirtualDisplay::Require();
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failure is only kept
        // in `error` here and raised later from the test body.
        if (!display.Ok()) {
            error = display.Error();
            return;
        }
        // The scene name has to be registered before it can be loaded; the empty builder means the
        // scene starts without objects.
        _engine.Get().Scenes().RegisterScene("Scenes/Render.scene", [](Engine::Scene&) {});
        scene = &_engine.Get().Scenes().LoadScene("Scenes/Render.scene");
        WindowedLoopOptions options;
        options.Window.Width = Width;
        options.Window.Height = Height;
        options.Window.Vsync = false;
        options.Window.Resizable = false;
        options.ScreenshotFolder = std::move(screenshotFolder);
        options.RegularFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans.ttf";
        options.BoldFont = std::string(KORVO_FONT_DIR) + "/DejaVuSans-Bold.ttf";
        auto opened = WindowedLoop::Open(&input, options);
        if (!opened.loop) {
            error = opened.error;
            return;
        }
        loop = std::move(opened.loop);
        Engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        // Opaque blue marks the places where nothing was drawn: tests expect (0, 0, 255) there
        // unless they set another background.
        camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
        Ui::RectTransform& canvasRect = Ui::UIObjects::Create(*scene, "Canvas");
        canvas = canvasRect.GetGameObject().AddComponent<Ui::Canvas>();
        canvasRect.GetGameObject().AddComponent<Ui::GraphicRaycaster>();
        Engine::GameObject& events = scene->CreateGameObject("EventSystem");
        events.AddComponent<Ui::EventSystem>();
        module = events.AddComponent<Ui::UIInputModule>();
        _engine.Step();
    }

    bool Ready() const { return loop != nullptr; }

    // All boxes share the one mesh in `box`, but each gets a material of its own, so a colour set
    // on one leaves the others alone.
    Engine::MeshRenderer& AddBox(Engine::Vector3 position, Engine::Color color, bool unlit = true) {
        Engine::GameObject& object = scene->CreateGameObject("Box");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(box);
        auto* renderer = object.AddComponent<Engine::MeshRenderer>();
        auto material = std::make_shared<Engine::Material>();
        material->color = color;
        material->unlit = unlit;
        renderer->SetSharedMaterial(material);
        return *renderer;
    }

    // Lower-left corner at `position` (pixels, y up) of `size`.
    Ui::RectTransform& AddRect(const std::string& name, Ui::RectTransform& parent, Engine::Vector2 position,
                               Engine::Vector2 size) {
        // With both anchors and the pivot in the parent's lower-left corner, the anchored position
        // is the offset between the two lower-left corners and the size delta is the size itself.
        Ui::RectTransform& rect = Ui::UIObjects::Create(name, parent);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Ui::Image& AddImage(const std::string& name, Ui::RectTransform& parent, Engine::Vector2 position,
                        Engine::Vector2 size, Engine::Color color) {
        auto* image = AddRect(name, parent, position, size).GetGameObject().AddComponent<Ui::Image>();
        image->SetColor(color);
        return *image;
    }

    // Draws one frame as the loop does and reads it back.
    void Draw() {
        // One Draw is also one engine step, so time-driven changes such as fades move on with it.
        // Needs an open loop.
        _engine.Step();
        loop->GetRenderer().DrawFrame(Width, Height, 0.0);
        pixels = Renderer::ReadPixels(Width, Height);
    }

    // The drawn pixel at (x, y) with y up from the bottom, as the UI measures.
    std::array<int, 3> Pixel(int x, int y) const {
        // The buffer holds four bytes a pixel with the top row first, so y is flipped: (20, 20) is
        // row 219, at byte (219 * 320 + 20) * 4 = 280400. x must lie in 0..319 and y in 0..239,
        // and Draw must have run.
        const std::size_t at = (static_cast<std::size_t>(Height - 1 - y) * Width + static_cast<std::size_t>(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    Platform::Testing::SteppedEngine& Stepped() { return _engine; }

private:
    Platform::Testing::SteppedEngine _engine;

protected:
    // Declared before `loop`, which was opened with its address, so that it is destroyed after the
    // loop.
    Input::InputSystem input;
    std::unique_ptr<WindowedLoop> loop;
    std::string error;
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    Ui::Canvas* canvas = nullptr;
    Ui::UIInputModule* module = nullptr;
    std::vector<std::uint8_t> pixels;
    std::shared_ptr<const Engine::Mesh> box = Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube);
};

// GTEST_FAIL returns from the function it stands in, so this belongs directly in the test body,
// before anything touches `loop` or `canvas`.
#define KORVO_REQUIRE_WINDOW() \
    if (!Ready()) GTEST_FAIL() << "no window: " << error

}  // namespace Platform::Render::Testing
