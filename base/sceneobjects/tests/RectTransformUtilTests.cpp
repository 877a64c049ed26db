/*
 * Tests the conversion of world points to canvas points and the rebuilding of layouts on a stepped
 * engine. The fixture sets up one scene, an 800 by 600 screen and a camera, and each test builds
 * its own canvases in it. Layout tests hang a recorder on the rectangles of interest; the
 * recorders append names to one shared list, so the order and repetition of layout passes can be
 * compared with an expected sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EngineCanvasCamera.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"
#include "base/sceneobjects/RectTransformUtil.h"

// Named (not anonymous) so that logged type names read plainly.
namespace Base::SceneObjects::Testing {

// A layout controller that notes its object's name each time a layout pass places it.
struct RebuildRecorder : Platform::Engine::Component, Platform::Ui::ILayoutController {
    // Borrowed and null until set, so it has to be assigned before the first layout pass reaches
    // the object.
    std::vector<std::string>* Rebuilt = nullptr;

    // One axis records and the other stays silent, so a pass over both adds the name once.
    void SetLayoutHorizontal() override { Rebuilt->push_back(GetGameObject().GetName()); }
    void SetLayoutVertical() override {}
};

namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::Canvas;
using Platform::Ui::RectTransform;
using Platform::Ui::RenderMode;
using Platform::Ui::UIObjects;

// An 800 x 600 screen and an engine camera at the origin looking along +z, 90 degrees high.
class CanvasRectangles : public ::testing::Test {
protected:
    CanvasRectangles() {
        engine.Get().Scenes().RegisterScene("Tests/Canvas.scene", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Tests/Canvas.scene");
        Platform::Engine::Screen::SetResolution(800, 600);
        // The size is given to the engine screen and to the UI runtime separately; keep the two
        // calls equal.
        Platform::Ui::UIRuntime::Current().SetScreenSize({800, 600});
        auto* camera = scene->CreateGameObject("Camera").AddComponent<Platform::Engine::Camera>();
        camera->SetFieldOfView(90);
        canvasCamera = std::make_unique<Platform::Ui::EngineCanvasCamera>(*camera);
    }

    Canvas& MakeCanvas(const std::string& name, RenderMode mode, Platform::Ui::ICanvasCamera* camera) {
        RectTransform& rect = UIObjects::Create(*scene, name);
        auto* canvas = rect.GetGameObject().AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetWorldCamera(camera);
        return *canvas;
    }

    // A child of parent with a recorder, active or not.
    RectTransform& Recorded(const std::string& name, RectTransform& parent, bool active = true) {
        RectTransform& rect = UIObjects::Create(name, parent);
        rect.GetGameObject().AddComponent<RebuildRecorder>()->Rebuilt = &rebuilt;
        // Set last, so the recorder is wired even on an object that ends up inactive; if such an
        // object were laid out, its name would show in the list.
        rect.GetGameObject().SetActive(active);
        return rect;
    }

    // Canvases borrow it: it outlives the engine and their last UI pass.
    std::unique_ptr<Platform::Ui::EngineCanvasCamera> canvasCamera;
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::vector<std::string> rebuilt;
};

TEST_F(CanvasRectangles, WorldPointsBecomePointsOfTheCanvasThroughItsCamera) {
    struct Case {
        const char* name;
        RenderMode mode;
        bool withCamera;
        Vector3 world;
        bool found;
        Vector2 local;
    };
    // Overlay: the world's xy plane is the screen, whose centre is the canvas's pivot.
    // Camera: (5, 0, 10) is 150 pixels right of the screen's centre (0.375 of the half width).
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, false, {500, 350, 0}, true, {100, 50}},
        {"camera, centre", RenderMode::ScreenSpaceCamera, true, {0, 0, 10}, true, {0, 0}},
        {"camera, right", RenderMode::ScreenSpaceCamera, true, {5, 0, 10}, true, {150, 0}},
    };
    // In the overlay case the pivot is at (400, 300), so (500, 350) gives (100, 50). For the
    // camera, 90 degrees at depth 10 shows 10 units up and 10 * 800 / 600 = 13.33 units sideways
    // from the centre; 5 / 13.33 is 0.375, and 0.375 * 400 pixels is 150.
    for (const Case& c : cases) {
        Canvas& canvas = MakeCanvas(c.name, c.mode, c.withCamera ? canvasCamera.get() : nullptr);
        // A value no case expects, so an output left unwritten fails the checks.
        Vector2 local{-1, -1};
        EXPECT_EQ(RectTransformUtil::WorldToPointInCanvas(c.world, canvas, canvas.GetCanvasRect(), local), c.found)
            << c.name;
        EXPECT_NEAR(local.x, c.local.x, 1e-2f) << c.name;
        EXPECT_NEAR(local.y, c.local.y, 1e-2f) << c.name;
    }
}

TEST_F(CanvasRectangles, ARectangleTheCameraCannotSeeGivesFalseAndTheZeroPoint) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
    };
    // The point looked up, (0, 0, 10), is in front of the camera in both cases; the canvas plane
    // is what fails. At z = -10 the view ray runs away from it, and turned 90 degrees about y the
    // plane contains the ray, so there is no single crossing.
    const Case cases[] = {
        {"behind the camera", {0, 0, -10}, {0, 0, 0}},
        {"edge on to the view", {0, 0, 10}, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        Canvas& canvas = MakeCanvas(c.name, RenderMode::WorldSpace, canvasCamera.get());
        canvas.GetTransform().SetPositionAndRotation(c.position, Platform::Engine::Quaternion::Euler(c.euler));
        Vector2 local{-1, -1};
        EXPECT_FALSE(RectTransformUtil::WorldToPointInCanvas({0, 0, 10}, canvas, canvas.GetCanvasRect(), local))
            << c.name;
        EXPECT_EQ(local, Vector2::Zero()) << c.name;
    }
}

TEST_F(CanvasRectangles, RebuildsEachPresentRectangleInOrder) {
    Canvas& canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, nullptr);
    RectTransform& first = Recorded("First", canvas.GetCanvasRect());
    RectTransform& second = Recorded("Second", canvas.GetCanvasRect());
    Recorded("Untouched", canvas.GetCanvasRect());
    // Reversed against sibling order with a null between, so the result shows that the list's
    // order counts and that the null is passed over.
    const std::vector<RectTransform*> layouts{&second, nullptr, &first};
    RectTransformUtil::RebuildLayouts(layouts);
    EXPECT_EQ(rebuilt, (std::vector<std::string>{"Second", "First"}));
}

TEST_F(CanvasRectangles, RebuildsActiveSubtreesLeavesFirstButNeverTheRoot) {
    // Root
    //   A         A1 is rebuilt on its own, then again inside A's own pass
    //     A1
    //     A2 (inactive)
    //   B (inactive)
    //     B1
    //   Plain     (no rectangle: walked through, not rebuilt)
    //     P1
    //   C
    Canvas& canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, nullptr);
    RectTransform& root = Recorded("Root", canvas.GetCanvasRect());
    RectTransform& a = Recorded("A", root);
    Recorded("A1", a);
    Recorded("A2", a, false);
    RectTransform& b = Recorded("B", root, false);
    Recorded("B1", b);
    // Made through the scene instead of UIObjects so that it has no rectangle; Recorded needs a
    // rectangle as parent, which is why P1 is built and wired by hand.
    Platform::Engine::GameObject& plain = scene->CreateGameObject("Plain", &root.GetTransform());
    RectTransform& p1 = UIObjects::Create(*scene, "P1", &plain.GetTransform());
    p1.GetGameObject().AddComponent<RebuildRecorder>()->Rebuilt = &rebuilt;
    Recorded("C", root);

    RectTransformUtil::RebuildLayoutsRecursively(root);
    // A1 comes first as a leaf, then A's pass places A and A1 again, then P1 and C follow; Root
    // has a recorder too, so its absence shows that it is not rebuilt.
    EXPECT_EQ(rebuilt, (std::vector<std::string>{"A1", "A", "A1", "P1", "C"}));

    rebuilt.clear();
    RectTransformUtil::RebuildLayoutsRecursively(b);
    EXPECT_TRUE(rebuilt.empty()) << "B1 is active itself, but below an inactive root nothing lays out";

    rebuilt.clear();
    RectTransform& lonely = Recorded("Lonely", canvas.GetCanvasRect());
    Recorded("Hidden", lonely, false);
    // Lonely is active and records, so the empty list also shows the root itself left out.
    RectTransformUtil::RebuildLayoutsRecursively(lonely);
    EXPECT_TRUE(rebuilt.empty()) << "the only child is inactive";
}

}  // namespace
}  // namespace Base::SceneObjects::Testing
