/*
 * Checks how action assets are read from JSON, searched, filtered, enabled and tied to an input
 * system. Malformed text must yield no asset and an error that says where the trouble is, while a
 * binding to an unknown action is only logged and ignored. The later tests change masks, device
 * lists and enabled state while controls are held, and look at the events and controls that
 * result. The last two work without the fixture, to cover an asset that has no input system or
 * outlives one.
 */
#include <stdexcept>

#include "InputFixture.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Input {
namespace {

using Assets = InputFixture;

TEST(InputActionAsset, MalformedAssetsAreRefusedWithWhereAndWhy) {
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    // Wraps the two lists in a document with one map, "M". The raw strings use the delimiter j
    // because the JSON can contain a parenthesis followed by a quote, as in "Scale(factor=big)",
    // which would end a raw string that has no delimiter.
    const auto map = [](const std::string& actions, const std::string& bindings) {
        return R"j({"maps":[{"name":"M","actions":[)j" + actions + R"j(],"bindings":[)j" + bindings + "]}]}";
    };
    const std::string jump = R"j({"name":"Jump","type":"Button"})j";
    // Two rules are easy to miss in this table. Map names are compared without case, so "M" and
    // "m" collide. Ids share one space across kinds, so an action and a binding may not both use
    // "x".
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"not an object", "[]", "must be a JSON object"},
        {"maps not an array", R"j({"maps":{}})j", "'maps' must be an array"},
        {"map without a name", R"j({"maps":[{"actions":[]}]})j", "map 0: a map needs a name"},
        {"two maps of one name", R"j({"maps":[{"name":"M"},{"name":"m"}]})j", "the map name 'm' is used twice"},
        {"unknown type", map(R"j({"name":"Jump","type":"Toggle"})j", ""), "action 'Jump': unknown type 'Toggle'"},
        {"two actions of one name", map(jump + "," + jump, ""), "the action name 'Jump' is used twice"},
        {"a flag that is text", map(R"j({"name":"Jump","type":"Button","initialStateCheck":"yes"})j", ""),
         "'initialStateCheck' must be true or false"},
        {"an id used twice",
         map(R"j({"name":"Jump","type":"Button","id":"x"})j", R"j({"id":"x","path":"<Keyboard>/a"})j"),
         "the id 'x' is used twice"},
        {"unknown processor", map(jump, R"j({"path":"<Keyboard>/a","action":"Jump","processors":"Wobble"})j"),
         "binding 0 (action 'Jump', path '<Keyboard>/a'): unknown processor 'Wobble'"},
        {"processor parameter not a number",
         map(jump, R"j({"path":"<Keyboard>/a","action":"Jump","processors":"Scale(factor=big)"})j"),
         "parameter 'factor' of processor 'Scale' is not a number"},
        {"unknown processor parameter",
         map(jump, R"j({"path":"<Keyboard>/a","action":"Jump","processors":"Scale(size=2)"})j"),
         "processor 'Scale' has no parameter 'size'"},
        {"unknown interaction", map(R"j({"name":"Jump","type":"Button","interactions":"Hold"})j", ""),
         "action 'Jump': unknown interaction 'Hold'"},
        {"a part without a composite",
         map(jump, R"j({"name":"up","path":"<Keyboard>/w","action":"Jump","isPartOfComposite":true})j"),
         "a part that follows no composite"},
        {"a part the composite lacks",
         map(jump, R"j({"path":"1DAxis","action":"Jump","isComposite":true},)j"
                   R"j({"name":"up","path":"<Keyboard>/w","action":"Jump","isPartOfComposite":true})j"),
         "the composite has no part 'up'"},
        {"unknown composite", map(jump, R"j({"path":"3DVector","action":"Jump","isComposite":true})j"),
         "unknown composite '3DVector'"},
        {"malformed path", map(jump, R"j({"path":"<Keyboard/a","action":"Jump"})j"), "is never closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(InputActionAsset::FromJson(c.json, error));
        // The reason is looked for anywhere in the message, so an entry may quote just the part it
        // cares about and leave out the location text around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(Assets, LookupsByNameIdAndMapAndEveryBindingOfAnAction) {
    Testing::ScopedRecordingLogHandler log;
    // The last binding of map One names an action that does not exist, yet the asset still loads.
    // One group list begins with a semicolon, which is accepted as well.
    auto asset = Load(R"j({"name":"Game","controlSchemes":[{"name":"Pad","bindingGroup":"Gamepad"}],"maps":[
        {"name":"One","id":"map-1","actions":[{"name":"Move","type":"Value","id":"act-1"},{"name":"Jump","type":"Button"}],
         "bindings":[
          {"name":"WASD","path":"2DVector","action":"Move","isComposite":true},
          {"name":"up","path":"<Keyboard>/w","action":"Move","isPartOfComposite":true,"groups":";Keyboard&Mouse"},
          {"name":"down","path":"<Keyboard>/s","action":"Move","isPartOfComposite":true},
          {"path":"<Gamepad>/buttonSouth","action":"Jump","groups":"Gamepad;Touch"},
          {"path":"<Keyboard>/space","action":"Gone"}]},
        {"name":"Two","actions":[{"name":"Jump","type":"Button"}],"bindings":[]}]})j");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Name(), "Game");
    EXPECT_TRUE(log.Contains(Log::LogType::Warning, "no such action; the binding is ignored"));
    ASSERT_EQ(asset->ControlSchemes().size(), 1u);
    EXPECT_EQ(asset->ControlSchemes()[0].bindingGroup, "Gamepad");

    // The same lookup takes an id or a name, and names are matched without case.
    EXPECT_EQ(asset->FindActionMap("map-1"), asset->FindActionMap("one"));
    EXPECT_EQ(asset->FindAction("act-1"), asset->FindAction("move"));
    // Both maps have a Jump. A "Map/Action" path picks one of them, while the bare name depends on
    // the order of the maps.
    EXPECT_EQ(&asset->FindAction("Two/Jump")->ActionMap(), asset->FindActionMap("Two"));
    EXPECT_EQ(&asset->FindAction("Jump")->ActionMap(), asset->FindActionMap("One")) << "the first map that has it";
    EXPECT_EQ(asset->FindAction("Nothing"), nullptr);
    // Passing true turns a failed lookup from a null result into an exception. The index operator
    // throws without being asked.
    EXPECT_THROW(asset->FindAction("Nothing", true), std::invalid_argument);
    EXPECT_THROW((*asset->FindActionMap("One"))["Nothing"], std::invalid_argument);
    EXPECT_TRUE(asset->Contains(*asset->FindAction("Two/Jump")));
    EXPECT_EQ(asset->Actions().size(), 3u);

    const auto moveBindings = asset->FindAction("Move")->Bindings();
    // A composite and its parts count as separate bindings: WASD, up and down make three.
    ASSERT_EQ(moveBindings.size(), 3u);
    EXPECT_EQ(moveBindings[0]->name, "WASD");
    EXPECT_EQ(moveBindings[2]->path, "<Keyboard>/s");

    InputAction* found = nullptr;
    InputBinding mask;
    mask.groups = "touch";
    // The index counts all bindings of the map, not those of the found action: WASD is 0, up 1,
    // down 2 and buttonSouth 3. The mask "touch" matches one entry of "Gamepad;Touch", again
    // without case.
    EXPECT_EQ(asset->FindBinding(mask, found), 3);
    EXPECT_EQ(found, asset->FindAction("One/Jump"));
    mask = {};
    mask.path = "<keyboard>/S";
    EXPECT_EQ(asset->FindBinding(mask, found), 2);
    EXPECT_EQ(found, asset->FindAction("Move"));
    mask.path = "<Mouse>/scroll";
    // The output still points to Move from the previous search, so the null below shows that a
    // failed search clears it.
    EXPECT_EQ(asset->FindBinding(mask, found), -1);
    EXPECT_EQ(found, nullptr);
}

TEST_F(Assets, TheBindingMaskAndTheDeviceListChooseWhatTakesPart) {
    auto asset = Load(R"j({"maps":[{"name":"M","actions":[{"name":"Jump","type":"Button"}],"bindings":[
        {"path":"<Keyboard>/space","action":"Jump","groups":";Keyboard&Mouse"},
        {"path":"<Gamepad>/buttonSouth","action":"Jump","groups":";Gamepad"}]}]})j");
    Record(*asset, false);
    asset->Enable();
    InputAction& jump = *asset->FindAction("Jump");
    EXPECT_EQ(jump.Controls().size(), 2u);

    // The asset is already enabled, so the mask has to choose the controls anew at once, without
    // disabling and enabling.
    asset->SetBindingMask("Gamepad");
    EXPECT_EQ(jump.Controls(), (std::vector<InputControl*>{&gamepad["buttonSouth"]}));
    Press(keyboard["space"]);
    EXPECT_EQ(TakePhases(), Phases{});
    // Releases the key while its binding is masked out, so that no key is held when the mask is
    // lifted.
    Release(keyboard["space"]);

    asset->SetBindingMask(std::nullopt);
    // With the mask gone both bindings are allowed again, and the device list alone removes the
    // gamepad's control. An empty optional, as set at the end, means no restriction, which is not
    // the same as an empty list.
    asset->SetDevices(std::vector<InputDevice*>{&keyboard});
    EXPECT_EQ(jump.Controls(), (std::vector<InputControl*>{&keyboard["space"]}));
    EXPECT_EQ(asset->Devices()->size(), 1u);
    Press(keyboard["space"]);
    // Taking the keyboard away mid-press cancels what it held.
    asset->SetDevices(std::vector<InputDevice*>{&gamepad});
    EXPECT_EQ(TakePhases(), (Phases{"Jump:started", "Jump:performed", "Jump:canceled"}));
    asset->SetDevices(std::nullopt);
    EXPECT_FALSE(asset->Devices());
}

TEST_F(Assets, MapsAndActionsEnableOnTheirOwnAndAMapWithoutASystemIsLogged) {
    auto asset = Load(R"j({"maps":[{"name":"Empty"},{"name":"M","actions":[{"name":"A","type":"Button"},
        {"name":"B","type":"Button"}],"bindings":[{"path":"<Keyboard>/a","action":"A"},{"path":"<Keyboard>/b","action":"B"}]}]})j");
    InputActionMap& empty = *asset->FindActionMap("Empty");
    InputActionMap& map = *asset->FindActionMap("M");
    empty.Enable();
    EXPECT_TRUE(empty.Enabled()) << "a map without actions is enabled too";
    // One enabled action out of two is not enough for the map, or the asset, to report itself
    // enabled.
    map["B"].Enable();
    EXPECT_FALSE(map.Enabled());
    EXPECT_FALSE(asset->Enabled());
    EXPECT_EQ(map["A"].Phase(), InputActionPhase::Disabled);
    Record(*asset, false);
    Press(keyboard["a"]);
    Press(keyboard["b"]);
    EXPECT_EQ(TakePhases(), (Phases{"B:started", "B:performed"}));
    // Both keys are down at this point. B is already running and is not started a second time. A
    // is a Button without an initial state check, so its held key starts nothing. Only B's cancel
    // is therefore recorded when the asset is disabled.
    asset->Enable();
    EXPECT_TRUE(asset->Enabled());
    asset->Disable();
    EXPECT_EQ(TakePhases(), (Phases{"B:canceled"}));
    EXPECT_FALSE(map.Enabled());
}

TEST(InputActionAsset, EnabledWithoutAnInputSystemItIsLoggedAndHasNoControls) {
    Testing::ScopedRecordingLogHandler log;
    std::string error;
    auto asset = InputActionAsset::FromJson(
        R"j({"maps":[{"name":"M","actions":[{"name":"A","type":"Button"}],"bindings":[{"path":"<Keyboard>/a","action":"A"}]}]})j",
        error);
    ASSERT_TRUE(asset) << error;
    // No InputSystem exists in this test. Enabling reports that in the log instead of throwing,
    // and leaves the action without controls.
    asset->Enable();
    EXPECT_TRUE(log.Contains(Log::LogType::Error, "Input action map 'M' was enabled with no input system running"));
    EXPECT_TRUE(asset->FindAction("A")->Controls().empty());
    asset->Disable();
}

TEST(InputActionAsset, OutlivesItsInputSystemQuietlyAndBindsToTheNextOne) {
    std::string error;
    auto asset = InputActionAsset::FromJson(
        R"j({"maps":[{"name":"M","actions":[{"name":"A","type":"Button"}],"bindings":[{"path":"<Keyboard>/a","action":"A"}]}]})j",
        error);
    ASSERT_TRUE(asset) << error;
    InputAction& action = *asset->FindAction("A");
    int calls = 0;
    auto counting = action.Canceled().Subscribe([&calls](const CallbackContext&) { ++calls; });
    InputSettings settings;
    settings.UpdateEachFrame = false;
    {
        // The system lives only in this block, so it is destroyed while the key is still down and
        // the action is in its performed phase. The asset outside the block must survive that.
        InputSystem first(settings);
        Keyboard& keyboard = first.AddDevice<Keyboard>();
        asset->Enable();
        first.QueuePress(keyboard["a"]);
        first.Update();
        EXPECT_EQ(action.Phase(), InputActionPhase::Performed);
    }
    EXPECT_EQ(calls, 0) << "no handlers run while the system goes";
    // Waiting rather than Disabled: the action stays enabled, but it has let go of the controls
    // that belonged to the destroyed system.
    EXPECT_EQ(action.Phase(), InputActionPhase::Waiting);
    EXPECT_TRUE(action.Controls().empty());

    InputSystem second(settings);
    Keyboard& keyboard = second.AddDevice<Keyboard>();
    // The action is still enabled from before, so it is switched off and on again to bind to the
    // second system's keyboard.
    action.Disable();
    action.Enable();
    second.QueuePress(keyboard["a"]);
    second.Update();
    EXPECT_EQ(action.Phase(), InputActionPhase::Performed);
    EXPECT_EQ(action.ActiveControl(), &keyboard["a"]);
}

}  // namespace
}  // namespace Platform::Input
