#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Outline.h"
#include "Platform/Engine/Shader.h"
#include "Platform/Engine/Transform.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

using Mode = Engine::Outline::Mode;
using Rgb = std::array<int, 3>;

constexpr Rgb Background{0, 0, 255};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Red{255, 0, 0};

bool Close(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) <= 3 && std::abs(a[1] - b[1]) <= 3 && std::abs(a[2] - b[2]) <= 3;
}

MATCHER_P(Is, colour, "") { return Close(arg, colour); }

// A green box (the outlined one) under a holder object, straight ahead of the camera, its
// front face some 46 pixels square in the middle of the frame, over the blue background.
// The box's edges are measured on a frame drawn without any outline.
class OutlineScene : public RenderScene {
protected:
    static constexpr int Middle = Height / 2;

    void Build() {
        holder = &scene->CreateGameObject("Holder");
        box = &AddBox({0.0f, 0.0f, 10.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
        box->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        box->GetTransform().SetParent(&holder->GetTransform());
        Draw();
        left = Width / 2;
        while (left > 0 && Close(Pixel(left - 1, Middle), Green)) --left;
        bottom = Middle;
        while (bottom > 0 && Close(Pixel(Width / 2, bottom - 1), Green)) --bottom;
        // The camera looks at the box's centre: its far edges mirror the near ones.
        right = Width - 1 - left;
        top = Height - 1 - bottom;
        worldDrawCalls = loop->GetRenderer().LastFrame().worldDrawCalls;
    }

    Engine::Outline& AddOutline(Mode mode, float width, Engine::Color color = {1.0f, 0.0f, 0.0f, 1.0f}) {
        outline = holder->AddComponent<Engine::Outline>();
        outline->OutlineMode = mode;
        outline->OutlineWidth = width;
        outline->OutlineColor = color;
        return *outline;
    }

    // Pixels of the colour in a row from (x, y) on, one step of dx at a time.
    int RunOf(const Rgb& colour, int x, int y, int dx, int dy) const {
        int run = 0;
        while (x >= 0 && x < Width && y >= 0 && y < Height && Close(Pixel(x, y), colour)) {
            ++run;
            x += dx;
            y += dy;
        }
        return run;
    }

    int CountOf(const Rgb& colour) const {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) count += Close(Pixel(x, y), colour) ? 1 : 0;
        }
        return count;
    }

    Engine::GameObject* holder = nullptr;
    Engine::MeshRenderer* box = nullptr;
    Engine::Outline* outline = nullptr;
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int worldDrawCalls = 0;
};

TEST_F(OutlineScene, TheLineRingsTheShapeAboutTheWidthWideAndLeavesItsInside) {
    KORVO_REQUIRE_WINDOW();
    Build();
    ASSERT_GT(right - left, 30) << "the box was not found";
    AddOutline(Mode::OutlineAll, 2.0f);
    for (const int width : {2, 6}) {
        SCOPED_TRACE(width);
        outline->OutlineWidth = static_cast<float>(width);
        Draw();
        // Each side's line, counted outwards from the edge.
        for (const auto& [x, y, dx, dy] :
             {std::array{left - 1, Middle, -1, 0}, std::array{right + 1, Middle, 1, 0},
              std::array{Width / 2, bottom - 1, 0, -1}, std::array{Width / 2, top + 1, 0, 1}}) {
            const int run = RunOf(Red, x, y, dx, dy);
            EXPECT_GE(run, width - 1) << "from " << x << ", " << y;
            EXPECT_LE(run, width + 1) << "from " << x << ", " << y;
            EXPECT_THAT(Pixel(x + dx * (width + 3), y + dy * (width + 3)), Is(Background));
        }
        // Round the corners too, and nothing inside.
        EXPECT_THAT(Pixel(left - 1, top + 1), Is(Red));
        EXPECT_THAT(Pixel(right + 1, bottom - 1), Is(Red));
        EXPECT_EQ(RunOf(Green, left, Middle, 1, 0), right - left + 1);
        EXPECT_EQ(RunOf(Green, Width / 2, bottom, 0, 1), top - bottom + 1);
        EXPECT_EQ(loop->GetRenderer().LastFrame().worldDrawCalls, worldDrawCalls);
        EXPECT_GT(loop->GetRenderer().LastFrame().outlineDrawCalls, 0);
    }
}

// Each outline is drawn from a stencil of its own: a second one, in its own colour, rings
// its own box whole, also where the first one's line and mask were.
TEST_F(OutlineScene, TwoOutlinesEachRingTheirOwnShapeInTheirOwnColour) {
    KORVO_REQUIRE_WINDOW();
    Build();
    AddOutline(Mode::OutlineAll, 3.0f);
    Engine::MeshRenderer& second = AddBox({-2.5f, 0.0f, 10.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    second.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* magenta = second.GetGameObject().AddComponent<Engine::Outline>();
    magenta->OutlineWidth = 3.0f;
    magenta->OutlineColor = {1.0f, 0.0f, 1.0f, 1.0f};
    Draw();
    int secondLeft = left - 1;
    while (secondLeft > 0 && !Close(Pixel(secondLeft, Middle), Green)) --secondLeft;
    while (secondLeft > 0 && Close(Pixel(secondLeft - 1, Middle), Green)) --secondLeft;
    ASSERT_GT(secondLeft, 10);
    EXPECT_THAT(Pixel(left - 2, Middle), Is(Red));
    EXPECT_THAT(Pixel(right + 2, Middle), Is(Red));
    EXPECT_THAT(Pixel(secondLeft - 2, Middle), Is(Rgb{255, 0, 255}));
    EXPECT_THAT(Pixel(Width / 2, top + 2), Is(Red));
    EXPECT_THAT(Pixel(Width / 2, Middle), Is(Green));
}

// A surface the wind bends is outlined as it is drawn, bent: the line and the fill of an
// unbent shape would lie over parts of it.
TEST_F(OutlineScene, TheLineFollowsASurfaceTheWindBends) {
    KORVO_REQUIRE_WINDOW();
    Build();
    auto answering = std::make_shared<Engine::Material>(*box->GetSharedMaterial());
    answering->windResponse = 1.0f;
    box->SetSharedMaterial(answering);
    Engine::Shader::SetGlobalVector("TD_WindDirection", {1.0f, 0.0f, 0.0f, 0.0f});
    Engine::Shader::SetGlobalFloat("TD_WindStrength", 1.0f);
    Draw();
    const int green = CountOf(Green);
    ASSERT_LT(RunOf(Green, left, top, 1, 0), right - left) << "the box did not bend";
    AddOutline(Mode::OutlineAndSilhouette, 3.0f);
    Draw();
    EXPECT_EQ(CountOf(Green), green);
    EXPECT_GT(CountOf(Red), 0);
}

struct Change {
    const char* name;
    std::function<void(Engine::GameObject& holder, Engine::Outline& outline, Engine::MeshRenderer& box,
                       Engine::Camera& camera)>
        apply;
    bool drawn;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

const Change Changes[] = {
    {"Unchanged", [](auto&, auto&, auto&, auto&) {}, true},
    {"OutlineDisabled", [](auto&, auto& outline, auto&, auto&) { outline.SetEnabled(false); }, false},
    {"HolderInactive", [](auto& holder, auto&, auto&, auto&) { holder.SetActive(false); }, false},
    {"OutlineDestroyed", [](auto&, auto& outline, auto&, auto&) { Engine::GameObject::DestroyComponent(outline); },
     false},
    {"RendererDisabled", [](auto&, auto&, auto& box, auto&) { box.SetEnabled(false); }, false},
    {"LayerNotSeen",
     [](auto&, auto&, auto& box, auto& camera) {
         box.GetGameObject().SetLayer(5);
         camera.SetCullingMask(~(1 << 5));
     },
     false},
    {"NoWidth", [](auto&, auto& outline, auto&, auto&) { outline.OutlineWidth = 0.0f; }, false},
    {"BoxMoved",
     [](auto&, auto&, auto& box, auto&) {
         box.GetTransform().SetPosition({-2.0f, 0.0f, 10.0f});
     },
     true},
};

class OutlineChange : public OutlineScene, public ::testing::WithParamInterface<Change> {};

// Each case starts from a drawn line, so what it takes away must leave the frame too.
TEST_P(OutlineChange, TheLineIsDrawnOnlyWhileTheOutlineIsListedRoundADrawnMesh) {
    KORVO_REQUIRE_WINDOW();
    Build();
    AddOutline(Mode::OutlineAll, 3.0f);
    Draw();
    ASSERT_GT(CountOf(Red), 0);
    GetParam().apply(*holder, *outline, *box, *camera);
    Draw();
    const auto& frame = loop->GetRenderer().LastFrame();
    if (GetParam().drawn) {
        EXPECT_GT(CountOf(Red), 0);
        EXPECT_GT(frame.outlineDrawCalls, 0);
    } else {
        EXPECT_EQ(CountOf(Red), 0);
        EXPECT_EQ(frame.outlineDrawCalls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, OutlineChange, ::testing::ValuesIn(Changes));

// A yellow box nearer the camera hides the right half of the outlined one and stands out
// beyond its right edge, above and below. Probes: the line's place left of the box (over
// the background) and right of it (over the yellow box), inside the hidden half and
// inside the seen half.
struct ModeCase {
    Mode mode;
    Rgb leftLine;
    Rgb rightLine;
    Rgb hidden;
    Rgb seen;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << "mode " << static_cast<int>(c.mode); }

const ModeCase ModeCases[] = {
    {Mode::OutlineAll, Red, Red, Yellow, Green},
    {Mode::OutlineVisible, Red, Yellow, Yellow, Green},
    {Mode::OutlineHidden, Background, Red, Yellow, Green},
    {Mode::OutlineAndSilhouette, Red, Red, Red, Green},
    {Mode::SilhouetteOnly, Background, Yellow, Red, Green},
};

class OutlineModes : public OutlineScene, public ::testing::WithParamInterface<ModeCase> {
protected:
    // The yellow box's left edge on the middle row.
    int AddCover() {
        AddBox({1.0f, 0.0f, 6.0f}, {1.0f, 1.0f, 0.0f, 1.0f}).GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        Draw();
        int edge = 0;
        while (edge < Width && !Close(Pixel(edge, Middle), Yellow)) ++edge;
        return edge;
    }
};

TEST_P(OutlineModes, EachModeDrawsItsLineAndFillWhereTheShapeIsSeenOrHidden) {
    KORVO_REQUIRE_WINDOW();
    Build();
    const int cover = AddCover();
    ASSERT_GT(cover, left + 8);
    ASSERT_LT(cover, right - 8);
    ASSERT_THAT(Pixel(right + 8, top + 8), Is(Yellow));
    ASSERT_THAT(Pixel(right + 8, bottom - 8), Is(Yellow));
    const ModeCase& c = GetParam();
    AddOutline(c.mode, 4.0f);
    Draw();
    EXPECT_THAT(Pixel(left - 2, Middle), Is(c.leftLine));
    EXPECT_THAT(Pixel(left + 4, top + 2), Is(c.leftLine));
    EXPECT_THAT(Pixel(right + 2, Middle), Is(c.rightLine));
    EXPECT_THAT(Pixel(right - 4, top + 2), Is(c.rightLine));
    EXPECT_THAT(Pixel((cover + right) / 2, Middle), Is(c.hidden));
    EXPECT_THAT(Pixel((left + cover) / 2, Middle), Is(c.seen));
    // Nothing of it strays far from the box.
    EXPECT_THAT(Pixel(left - 10, Middle), Is(Background));
    EXPECT_THAT(Pixel(right + 10, Middle), Is(Yellow));
}

INSTANTIATE_TEST_SUITE_P(Modes, OutlineModes, ::testing::ValuesIn(ModeCases));

// The line's copies overlap and the fill's front and back faces do: a colour that is not
// opaque still blends over each pixel once.
TEST_F(OutlineModes, ATranslucentColourBlendsOnceOverTheLineAndTheFill) {
    KORVO_REQUIRE_WINDOW();
    Build();
    const int cover = AddCover();
    AddOutline(Mode::OutlineAndSilhouette, 4.0f, {1.0f, 0.0f, 0.0f, 0.5f});
    Draw();
    EXPECT_THAT(Pixel(left - 2, Middle), Is(Rgb{128, 0, 127}));
    EXPECT_THAT(Pixel(right + 2, Middle), Is(Rgb{255, 128, 0}));
    EXPECT_THAT(Pixel((cover + right) / 2, Middle), Is(Rgb{255, 128, 0}));
    EXPECT_THAT(Pixel((left + cover) / 2, Middle), Is(Green));
}

}  // namespace
}  // namespace Platform::Render::Testing
