/*
 * Checks which cameras are listed, which one is the main one, in what order they draw, and when
 * their hooks run. Enabled cameras form a shared static list; its order decides the main camera
 * and breaks ties between equal depths. RenderCameras takes a draw function and surrounds each
 * call with the pre and post hooks, which the tests record as strings. The post-update tests step
 * the engine instead and place the camera handlers among the component callbacks and the queued
 * actions of a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Recorder.h"

namespace Platform::Engine {
namespace {

using Platform::Async::PlayerLoopTiming;
using Platform::Testing::SteppedEngine;
using ::testing::ElementsAre;

// A world camera tagged as the main one, and a UI camera that draws the UI layer over it.
class CameraRendering : public ::testing::Test {
protected:
    // Used as a bit position in the culling masks: 1 << 5 selects this layer alone, and its
    // complement removes it from the world camera.
    static constexpr int UiLayer = 5;

    CameraRendering() {
        _engine.Get().Scenes().RegisterScene("Scenes/Cameras.scene", [](Scene&) {});
        scene = &_engine.Get().Scenes().LoadScene("Scenes/Cameras.scene");
        world = AddCamera("World", 0.0f);
        world->GetGameObject().SetTag(Camera::MainCameraTag);
        world->SetCullingMask(Camera::EverythingMask & ~(1 << UiLayer));
        // The greater depth makes it draw after the world camera, and it clears only depth, so the
        // world's picture stays underneath.
        ui = AddCamera("UI", 1.0f);
        ui->SetOrthographic(true);
        ui->SetClearFlags(CameraClearFlags::Depth);
        ui->SetCullingMask(1 << UiLayer);
    }

    Camera* AddCamera(const std::string& name, float depth) {
        Camera* camera = scene->CreateGameObject(name).AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }

    // "pre:<camera>", "draw:<camera>", "post:<camera>" for one RenderCameras.
    std::vector<std::string> Render() {
        // The two connections are locals like the trace they write to, so neither hook is held
        // longer than the vector it refers to.
        std::vector<std::string> trace;
        auto pre = Camera::OnPreRender([&trace](Camera& camera) { trace.push_back("pre:" + camera.GetName()); });
        auto post = Camera::OnPostRender([&trace](Camera& camera) { trace.push_back("post:" + camera.GetName()); });
        Camera::RenderCameras([&trace](Camera& camera) { trace.push_back("draw:" + camera.GetName()); });
        return trace;
    }

    SteppedEngine& Engine() { return _engine; }

    Scene* scene = nullptr;
    Camera* world = nullptr;
    Camera* ui = nullptr;
    // Outlives the engine, whose teardown still disables and destroys recorders.
    Testing::Trace frames;

private:
    SteppedEngine _engine;
};

TEST_F(CameraRendering, MainIsTheFirstEnabledCameraTaggedMainAndNeverTheUiCamera) {
    EXPECT_EQ(Camera::Main(), world);
    EXPECT_THAT(Camera::AllCameras(), ElementsAre(world, ui));

    Camera* second = AddCamera("Second world", 0.0f);
    second->GetGameObject().SetTag(Camera::MainCameraTag);
    // Disabling takes the world camera off the list and enabling puts it back at the end, so the
    // order becomes UI, second, world. Of the two tagged ones the second now comes first.
    world->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    world->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second) << "re-enabled, the first is listed after the second";

    GameObject::DestroyImmediate(second->GetGameObject());
    EXPECT_EQ(Camera::Main(), world);
    // An inactive object unlists its camera just as disabling the component does. The UI camera is
    // then the only one left, and without the tag it is not taken as a substitute.
    world->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(Camera::AllCameras(), ElementsAre(ui));
}

TEST_F(CameraRendering, CamerasDrawInIncreasingDepthWithTheirHooksAroundEach) {
    // Added last but with the lowest depth, so it has to come first: depth goes before the order
    // of enabling.
    Camera* background = AddCamera("Background", -1.0f);
    Camera* overlay = AddCamera("Overlay", 1.0f);  // the UI camera's depth: after it, as enabled later
    EXPECT_THAT(Render(), ElementsAre("pre:Background", "draw:Background", "post:Background", "pre:World", "draw:World",
                                      "post:World", "pre:UI", "draw:UI", "post:UI", "pre:Overlay", "draw:Overlay",
                                      "post:Overlay"));

    background->SetEnabled(false);
    overlay->GetGameObject().SetActive(false);
    EXPECT_THAT(Render(), ElementsAre("pre:World", "draw:World", "post:World", "pre:UI", "draw:UI", "post:UI"));
}

TEST_F(CameraRendering, HooksMayDisableOrDestroyCamerasAndAFailingHookOrDrawIsLoggedWithoutStoppingTheRest) {
    Platform::Testing::ScopedRecordingLogHandler log;
    std::vector<std::string> trace;
    // The world hook throws after it has disabled the UI camera, so one call tests both effects:
    // the UI camera at depth 1 is skipped, and the world camera is still drawn.
    auto pre = Camera::OnPreRender([&](Camera& camera) {
        trace.push_back("pre:" + camera.GetName());
        if (&camera == world) {
            ui->SetEnabled(false);  // unlisted before its turn: skipped
            throw std::runtime_error("pre-render failed");
        }
    });
    auto post = Camera::OnPostRender([&](Camera& camera) { trace.push_back("post:" + camera.GetName()); });
    Camera* doomed = AddCamera("Doomed", 2.0f);
    Camera* last = AddCamera("Last", 3.0f);
    Camera::RenderCameras([&](Camera& camera) {
        trace.push_back("draw:" + camera.GetName());
        // A camera destroyed by its own draw gets no post hook, because there is no camera left to
        // pass to it.
        if (&camera == doomed) GameObject::DestroyImmediate(camera.GetGameObject());
        // This camera still exists after the failure, so its post hook does run.
        if (&camera == last) throw std::runtime_error("draw failed");
    });

    EXPECT_THAT(trace, ElementsAre("pre:World", "draw:World", "post:World", "pre:Doomed", "draw:Doomed", "pre:Last",
                                   "draw:Last", "post:Last"));
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("pre-render failed", "draw failed"));
    EXPECT_THAT(Camera::AllCameras(), ElementsAre(world, last));
}

TEST_F(CameraRendering, ThePostUpdatePointRunsAfterUpdateAndBeforeLateUpdateWithTheCameraHandlersFirst) {
    scene->CreateGameObject("Behaviour").AddComponent<Testing::Recorder>(frames, "c");
    Engine().Step();  // Start runs; from here only the frame callbacks are traced
    frames.clear();

    auto postUpdate = Camera::OnPostUpdate([this] { frames.push_back("camera:PostUpdate"); });
    Async::PlayerLoop& loop = Engine().Get().Loop();
    for (PlayerLoopTiming timing :
         {PlayerLoopTiming::Update, PlayerLoopTiming::PostUpdate, PlayerLoopTiming::PreLateUpdate}) {
        // One action for each point in the loop, labelled with the number of its timing. A posted
        // action runs once, which is why the second step shows no queue entries.
        loop.Post(timing, [this, timing] { frames.push_back("queue:" + std::to_string(static_cast<int>(timing))); });
    }
    Engine().Step();

    const std::string update = std::to_string(static_cast<int>(PlayerLoopTiming::Update));
    const std::string post = std::to_string(static_cast<int>(PlayerLoopTiming::PostUpdate));
    const std::string preLate = std::to_string(static_cast<int>(PlayerLoopTiming::PreLateUpdate));
    // Within each point the components or camera handlers come first and the posted actions after
    // them. A camera that follows an object can so read positions already moved by Update, before
    // LateUpdate uses them.
    EXPECT_THAT(frames, ElementsAre("c:FixedUpdate", "c:Update", "queue:" + update, "camera:PostUpdate",
                                    "queue:" + post, "c:LateUpdate", "queue:" + preLate));

    postUpdate.Disconnect();
    frames.clear();
    Engine().Step();
    EXPECT_THAT(frames, ElementsAre("c:FixedUpdate", "c:Update", "c:LateUpdate"));
}

TEST_F(CameraRendering, APostUpdateHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    Platform::Testing::ScopedRecordingLogHandler log;
    int calls = 0;
    auto failing = Camera::OnPostUpdate([] { throw std::runtime_error("follower failed"); });
    // Connected after the failing handler, so it is counted only if the exception does not end the
    // round.
    auto counting = Camera::OnPostUpdate([&calls] { ++calls; });
    Engine().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("follower failed"));
}

}  // namespace
}  // namespace Platform::Engine
