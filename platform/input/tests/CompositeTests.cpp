/*
 * Checks the values that composite bindings and processors produce from raw control input. The
 * helpers write JSON for one action, "A", and the tests read its value, or its recorded events,
 * after moving keys and sticks. The devices are shared by the cases of a loop, so each case puts
 * its controls back to rest before the next asset is loaded.
 */
#include <cmath>

#include "InputFixture.h"

namespace Platform::Input {
namespace {

using Composites = InputFixture;

// One PassThrough action "A" of the given control type with the given bindings.
std::string Passing(const char* controlType) {
    return std::string(R"({"name":"A","type":"PassThrough","expectedControlType":")") + controlType + R"("})";
}

// A part belongs to the composite listed before it, so in a binding list the Composite text must
// come first. The same part name may appear more than once, which gives that part several
// controls.
std::string Part(const char* name, const char* path, const char* processors = "") {
    return std::string(R"({"name":")") + name + R"(","path":")" + path + R"(","processors":")" + processors +
           R"(","action":"A","isPartOfComposite":true})";
}

// The path holds the composite's kind and its parameters, such as "1DAxis(whichSideWins=1)",
// rather than the path of a control.
std::string Composite(const char* path, const char* processors = "") {
    return std::string(R"({"name":"c","path":")") + path + R"(","processors":")" + processors +
           R"(","action":"A","isComposite":true})";
}

TEST_F(Composites, TwoDVectorsAndDpadsMakeAVectorFromTheirParts) {
    struct Case {
        const char* path;
        float x, y;
    };
    // W and D held, and the stick's up part at 0.3 (below the press point) on "up" too.
    const Case cases[] = {
        {"2DVector", std::sqrt(0.5f), std::sqrt(0.5f)},
        {"Dpad", std::sqrt(0.5f), std::sqrt(0.5f)},
        {"2DVector(mode=1)", 1.0f, 1.0f},
        {"2DVector(mode=2)", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto asset =
            LoadMap(Passing("Vector2"), Composite(c.path) + "," + Part("up", "<Keyboard>/w") + "," +
                                            Part("up", "<Gamepad>/leftStick/up") + "," + Part("down", "<Keyboard>/s") +
                                            "," + Part("left", "<Keyboard>/a") + "," + Part("right", "<Keyboard>/d"));
        asset->Enable();
        InputAction& action = *asset->FindAction("A");
        Set(gamepad.LeftStick(), Engine::Vector2(0.0f, 0.3f));
        Press(keyboard["d"]);
        Press(keyboard["w"]);
        // The up part takes W's 1 over the stick's 0.3, and right is 1, which makes (1, 1). The
        // default mode scales that to unit length, about 0.707 on each axis, while modes 1 and 2
        // leave it as it is.
        EXPECT_NEAR(action.ReadValue<Engine::Vector2>().x, c.x, 1e-6f);
        EXPECT_NEAR(action.ReadValue<Engine::Vector2>().y, c.y, 1e-6f);
        Release(keyboard["w"]);
        // The analog mode reads the stick's 0.3; the digital ones drop it below the press point.
        const bool analog = std::string(c.path).find("mode=2") != std::string::npos;
        EXPECT_NEAR(action.ReadValue<Engine::Vector2>().y, analog ? 0.3f : 0.0f, 1e-6f);
        Press(keyboard["a"]);
        EXPECT_NEAR(action.ReadValue<Engine::Vector2>().x, 0.0f, 1e-6f) << "left and right cancel out";
        Release(keyboard["a"]);
        Release(keyboard["d"]);
        Set(gamepad.LeftStick(), Engine::Vector2(0.0f, 0.0f));
    }
}

TEST_F(Composites, OneDAxesWithWhichSideWinsAndPartAndCompositeProcessors) {
    struct Case {
        const char* path;
        float negativeOnly, positiveOnly, both;
    };
    // With both sides held, the default gives the middle of the range: 0 between -1 and 1, or 5
    // between 0 and 10. A whichSideWins of 1 lets the positive side win and 2 the negative.
    const Case cases[] = {
        {"1DAxis", -1.0f, 1.0f, 0.0f},
        {"1DAxis(whichSideWins=1)", -1.0f, 1.0f, 1.0f},
        {"1DAxis(whichSideWins=2)", -1.0f, 1.0f, -1.0f},
        {"1DAxis(minValue=0,maxValue=10)", 0.0f, 10.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto asset = LoadMap(Passing("Axis"), Composite(c.path) + "," + Part("negative", "<Keyboard>/a") + "," +
                                                  Part("positive", "<Keyboard>/d"));
        asset->Enable();
        InputAction& action = *asset->FindAction("A");
        Press(keyboard["a"]);
        EXPECT_FLOAT_EQ(action.ReadValue<float>(), c.negativeOnly);
        // The A key is still down, so this reads both sides at once. Releasing it next leaves the
        // positive side alone.
        Press(keyboard["d"]);
        EXPECT_FLOAT_EQ(action.ReadValue<float>(), c.both);
        Release(keyboard["a"]);
        EXPECT_FLOAT_EQ(action.ReadValue<float>(), c.positiveOnly);
        Release(keyboard["d"]);
    }

    // A part's processor scales its actuation; the composite's processor works on the result.
    auto asset =
        LoadMap(Passing("Axis"),
                Composite("1DAxis") + "," + Part("negative", "<Gamepad>/rightStick/left", "Scale(factor=1.5)") + "," +
                    Part("positive", "<Gamepad>/rightStick/right", "Scale(factor=1.5)") + "," +
                    Composite("1DAxis", "AxisDeadzone") + "," + Part("negative", "<Gamepad>/leftStick/left") + "," +
                    Part("positive", "<Gamepad>/leftStick/right"));
    Record(*asset);
    asset->Enable();
    // The left part reads 0.5, its processor makes that 0.75, and the negative side of the axis
    // turns it into -0.75.
    Set(gamepad.RightStick(), Engine::Vector2(-0.5f, 0.0f));
    Set(gamepad.LeftStick(), Engine::Vector2(0.1f, 0.0f));  // inside the dead zone: rest, no change
    Set(gamepad.LeftStick(), Engine::Vector2(0.5f, 0.0f));  // (0.5 - 0.125) / (0.925 - 0.125)
    Set(gamepad.LeftStick(), Engine::Vector2(1.0f, 0.0f));  // beyond the zone's top: full
    EXPECT_EQ(TakePhases(), (Phases{"A:performed(-0.75)", "A:performed(0.46875)", "A:performed(1)"}));
}

TEST_F(Composites, ProcessorsOnPlainBindingsAndActions) {
    struct Case {
        const char* binding;
        const char* action;
        Engine::Vector2 input;
        Engine::Vector2 expected;
    };
    // In the Invert case the binding turns (0.25, -0.5) into (-0.25, 0.5), and the action's own
    // processor then doubles it. The stick dead zone works on length: (0.06, 0.08) is 0.1 long and
    // falls to zero, while (0.3, 0.4) is 0.5 long, which equals the given max, and so becomes the
    // unit vector (0.6, 0.8). Clamp works on each component separately.
    const Case cases[] = {
        {"ScaleVector2(x=2,y=-1)", "", {1.0f, 1.0f}, {2.0f, -1.0f}},
        {"InvertVector2(invertX=false)", "", {0.5f, 0.5f}, {0.5f, -0.5f}},
        {"Invert", "Scale(factor=2)", {0.25f, -0.5f}, {-0.5f, 1.0f}},
        {"StickDeadzone", "", {0.06f, 0.08f}, {0.0f, 0.0f}},
        {"StickDeadzone(min=0,max=0.5)", "", {0.3f, 0.4f}, {0.6f, 0.8f}},
        {"Clamp(min=-0.2,max=0.2)", "", {0.5f, -0.1f}, {0.2f, -0.1f}},
        {"NormalizeVector2", "", {0.0f, 0.3f}, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.binding) + " / " + c.action);
        auto asset =
            LoadMap(std::string(R"({"name":"A","type":"Value","expectedControlType":"Vector2","processors":")") +
                        c.action + R"("})",
                    std::string(R"({"path":"<Gamepad>/leftStick","action":"A","processors":")") + c.binding + R"("})");
        asset->Enable();
        Set(gamepad.LeftStick(), c.input);
        const Engine::Vector2 value = asset->FindAction("A")->ReadValue<Engine::Vector2>();
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f);
        Set(gamepad.LeftStick(), Engine::Vector2(0.0f, 0.0f));
    }
}

}  // namespace
}  // namespace Platform::Input
