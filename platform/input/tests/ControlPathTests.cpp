/*
 * Checks that control path texts find the right controls and that malformed ones are refused with
 * a reason. Find parses a path and runs it against each device of the fixture's system, so the
 * expected lists depend on device order as well as on the controls that match.
 */
#include <algorithm>

#include "InputFixture.h"
#include "Platform/Input/InputControlPath.h"

namespace Platform::Input {
namespace {

using ControlPaths = InputFixture;

std::vector<std::string> Find(const InputSystem& input, const std::string& text) {
    std::vector<std::string> paths;
    const auto path = InputControlPath::Parse(text);
    // A marker rather than an empty list, so that a path that fails to parse cannot pass for one
    // that matches nothing.
    if (!path) return {"(malformed)"};
    for (InputDevice* device : input.Devices()) {
        for (InputControl* control : path->FindControls(*device)) paths.push_back(control->Path());
    }
    return paths;
}

TEST_F(ControlPaths, LayoutsUsagesWildcardsAndNamesFindTheirControls) {
    // These come after the fixture's own devices, and the expected lists below name their controls
    // last.
    input.AddDevice<Pen>();
    input.AddDevice<Touchscreen>();
    input.AddDevice<Joystick>();
    using Paths = std::vector<std::string>;
    EXPECT_EQ(Find(input, "<Keyboard>/shift"), (Paths{"/Keyboard/shift"}));
    EXPECT_EQ(Find(input, "<keyboard>/LEFTSHIFT"), (Paths{"/Keyboard/leftShift"})) << "names ignore case";
    EXPECT_EQ(Find(input, "*/{Submit}"),
              (Paths{"/Keyboard/enter", "/Keyboard/numpadEnter", "/Gamepad/buttonSouth", "/Joystick/trigger"}));
    EXPECT_EQ(Find(input, "*/{Cancel}"), (Paths{"/Keyboard/escape", "/Gamepad/buttonEast"}));
    EXPECT_EQ(Find(input, "<Joystick>/{Hatswitch}"), (Paths{"/Joystick/hat"}));
    // A layout also matches the more specific ones built on it: mouse, pen and touchscreen are all
    // pointers.
    EXPECT_EQ(Find(input, "<Pointer>/press"), (Paths{"/Mouse/press", "/Pen/press", "/Touchscreen/press"}));
    EXPECT_EQ(Find(input, "<Gamepad>/leftStick/up"), (Paths{"/Gamepad/leftStick/up"}));
    EXPECT_EQ(Find(input, "<Mouse>/delta/x"), (Paths{"/Mouse/delta/x"}));
    // The leading slash lets a path start with a device's own name. "Keyboard/a" without it is
    // refused in the next test.
    EXPECT_EQ(Find(input, "/Keyboard/a"), (Paths{"/Keyboard/a"}));
    EXPECT_EQ(Find(input, "<Gamepad>/*Shoulder"), (Paths{"/Gamepad/leftShoulder", "/Gamepad/rightShoulder"}));
    EXPECT_EQ(Find(input, "<Gamepad>/<Stick>"), (Paths{"/Gamepad/leftStick", "/Gamepad/rightStick"}));
    EXPECT_EQ(Find(input, "<Gamepad>/#(Left Stick)leftStick"), (Paths{"/Gamepad/leftStick"}));

    const Paths touches = Find(input, "<Touchscreen>/touch*/position");
    ASSERT_EQ(touches.size(), 10u);
    EXPECT_EQ(touches.front(), "/Touchscreen/touch0/position");
    EXPECT_EQ(touches.back(), "/Touchscreen/touch9/position");

    // Devices no system has parse and find nothing.
    EXPECT_EQ(Find(input, "<XRController>/{Primary2DAxis}"), Paths{});
    EXPECT_EQ(Find(input, "<XRController>{LeftHand}/trigger"), Paths{});
    EXPECT_EQ(Find(input, "<Keyboard>/noSuchKey"), Paths{});
}

TEST(ControlPath, MalformedPathsAreRefusedWithTheReason) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"<Keyboard", "never closed"},
        {"<Keyboard>//a", "an empty part"},
        {"<>/a", "an empty <>"},
        {"<Keyboard>/{}", "an empty {}"},
        {"Keyboard/a", "names no device"},
        {"<Keyboard>/a>", "opens nothing"},
        {"<Keyboard><Mouse>/a", "two <> in one part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        // The error argument is optional. Find leaves it out and looks only at whether a path came
        // back.
        EXPECT_FALSE(InputControlPath::Parse(c.path, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Platform::Input
