/*
 * Checks how the PlayerInput component switches action maps along with its object's active state,
 * and when a queued event becomes visible within a frame. The fixture leaves the object inactive,
 * so each test chooses the moment at which the component is enabled. Input is updated by the
 * engine's frame loop here, so an event queued by a test takes effect when the engine is stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Input {
namespace {

// Press exists in both Tower and Roaming, which makes a lookup by bare name depend on the current
// map. Idle has no actions, to show that an empty map can be switched to as well.
constexpr const char* Maps = R"({"name":"Player","maps":[
    {"name":"Idle","actions":[]},
    {"name":"Tower","actions":[{"name":"Press","type":"Button"}],"bindings":[{"path":"<Pointer>/press","action":"Press"}]},
    {"name":"Roaming","actions":[{"name":"Jump","type":"Button"},{"name":"Press","type":"Button"}],
     "bindings":[{"path":"<Keyboard>/space","action":"Jump"},{"path":"<Pointer>/press","action":"Press"}]}]})";

// A component that reads an action by name every frame, as the character controller does.
class JumpReader : public Engine::Component {
public:
    // Has to be set before the first frame with the object active, since Update uses it unchecked.
    PlayerInput* player = nullptr;
    int jumps = 0;

protected:
    void Update() override {
        InputAction* jump = player->FindAction("Jump");
        // Counts presses, not frames held: a key kept down adds one in the frame it went down and
        // nothing after.
        if (jump && jump->WasPressedThisFrame()) ++jumps;
    }
};

// The engine on the stepped clock with the input system updating on its frame loop, and
// one object carrying the player's input.
class PlayerInputTest : public ::testing::Test {
protected:
    PlayerInputTest() {
        std::string error;
        asset = std::shared_ptr<InputActionAsset>(InputActionAsset::FromJson(Maps, error));
        EXPECT_TRUE(asset) << error;
        // The scene is registered under its path before it is loaded by it. Its builder does
        // nothing, so the test adds the objects itself.
        engine.Get().Scenes().RegisterScene("Scenes/Player.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = engine.Get().Scenes().LoadScene("Scenes/Player.scene");
        object = &scene.CreateGameObject("Player");
        // Inactive before the component is added, so that the actions and the default map are in
        // place by the time it is first enabled.
        object->SetActive(false);
        player = object->AddComponent<PlayerInput>();
        player->SetActions(asset);
        player->SetDefaultActionMap("Tower");
        reader = object->AddComponent<JumpReader>();
        reader->player = player;
    }

    // The name must be one of the asset's maps, as the result is used without a null check.
    bool Enabled(const char* map) const { return asset->FindActionMap(map)->Enabled(); }

    // The engine is built before the input system and the devices after it; they are destroyed in
    // reverse.
    Testing::SteppedEngine engine;
    InputSystem input;
    Keyboard& keyboard = input.AddDevice<Keyboard>();
    Mouse& mouse = input.AddDevice<Mouse>();
    std::shared_ptr<InputActionAsset> asset;
    Engine::GameObject* object = nullptr;
    PlayerInput* player = nullptr;
    JumpReader* reader = nullptr;
};

TEST_F(PlayerInputTest, TheDefaultMapIsCurrentWhileTheComponentIsEnabledAndMapsSwitchByName) {
    EXPECT_EQ(player->CurrentActionMap(), nullptr);
    object->SetActive(true);
    EXPECT_EQ(player->CurrentActionMap(), asset->FindActionMap("Tower"));
    EXPECT_TRUE(Enabled("Tower"));
    EXPECT_FALSE(Enabled("Roaming"));

    // Map names match without regard to case.
    EXPECT_TRUE(player->SwitchCurrentActionMap("roaming"));
    EXPECT_FALSE(Enabled("Tower"));
    EXPECT_TRUE(Enabled("Roaming"));
    EXPECT_EQ(player->FindAction("Press"), asset->FindAction("Roaming/Press")) << "the current map's action first";

    EXPECT_TRUE(player->SwitchCurrentActionMap("Idle"));
    EXPECT_TRUE(Enabled("Idle"));
    EXPECT_FALSE(Enabled("Roaming"));

    // Deactivating the object disables its current map, and a later switch still succeeds while
    // enabling nothing yet.
    object->SetActive(false);
    EXPECT_FALSE(Enabled("Idle"));
    EXPECT_TRUE(player->SwitchCurrentActionMap("Tower"));
    EXPECT_FALSE(Enabled("Tower")) << "a disabled component only remembers the map";
    object->SetActive(true);
    EXPECT_TRUE(Enabled("Tower"));
}

TEST_F(PlayerInputTest, AMapNameTheAssetLacksIsLoggedAndTheCurrentMapStays) {
    Testing::ScopedRecordingLogHandler log;
    object->SetActive(true);
    // The failed switch returns false before anything is lost: Tower stays both current and
    // enabled.
    EXPECT_FALSE(player->SwitchCurrentActionMap("Flying"));
    EXPECT_EQ(player->CurrentActionMap(), asset->FindActionMap("Tower"));
    EXPECT_TRUE(Enabled("Tower"));
    EXPECT_TRUE(log.Contains(Log::LogType::Error, "has no action map 'Flying'"));
    EXPECT_EQ(player->FindAction("Nothing"), nullptr);
}

TEST_F(PlayerInputTest, EventsReachActionsOnTheFrameLoopBeforeTheComponentsUpdate) {
    object->SetActive(true);
    player->SwitchCurrentActionMap("Roaming");
    EXPECT_EQ(player->FindFirstPairedDevice<Pointer>(), &mouse);
    EXPECT_EQ(player->Devices().size(), 2u);

    input.QueuePress(keyboard["space"]);
    // One step both processes the press and runs the reader. Were the reader's Update to come
    // before the input's, the count would still be 0 here.
    engine.Step();
    EXPECT_EQ(reader->jumps, 1) << "the press was seen in the frame it was processed";
    // The key is still down but was not pressed in this frame, so the count stays at 1 while the
    // action reads as pressed.
    engine.Step();
    EXPECT_EQ(reader->jumps, 1);
    EXPECT_TRUE(asset->FindAction("Jump")->IsPressed());
    input.QueueRelease(keyboard["space"]);
    engine.Step();
    EXPECT_FALSE(asset->FindAction("Jump")->IsPressed());
}

}  // namespace
}  // namespace Platform::Input
