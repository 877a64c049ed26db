#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "RenderScene.h"

namespace Platform::Render::Testing {
namespace {

MATCHER_P3(Near, r, g, b, "") {
    return std::abs(arg[0] - r) <= 3 && std::abs(arg[1] - g) <= 3 && std::abs(arg[2] - b) <= 3;
}

// Two boxes of one batch in front of the camera: the watched one at the centre, red,
// under a holder object, and a green neighbour to its left that shares its batch, so a
// change that moves instances within the batch shows on the neighbour too.
class WorldBatchScene : public RenderScene {
protected:
    static constexpr int NeighbourX = Width / 2 - 60;
    static constexpr int HiddenLayer = 5;

    void Build() {
        holder = &scene->CreateGameObject("Holder");
        material = std::make_shared<Engine::Material>();
        material->color = {1.0f, 0.0f, 0.0f, 1.0f};
        material->unlit = true;
        watched = &AddBox({0.0f, 0.0f, 3.0f}, Engine::Color::White());
        watched->SetSharedMaterial(material);
        watched->GetTransform().SetParent(&holder->GetTransform());
        neighbour = &AddBox({-1.2f, 0.0f, 3.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
        camera->SetCullingMask(~(1 << HiddenLayer));
    }

    Engine::GameObject* holder = nullptr;
    std::shared_ptr<Engine::Material> material;
    Engine::MeshRenderer* watched = nullptr;
    Engine::MeshRenderer* neighbour = nullptr;
};

struct Change {
    const char* name;
    std::function<void(Engine::MeshRenderer& watched, Engine::Material& material, Engine::GameObject& holder)> apply;
    std::array<int, 3> centre;  // the centre pixel on the next frame
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

const Change Changes[] = {
    {"Moved",
     [](auto& box, auto&, auto&) {
         box.GetTransform().SetPosition({0.0f, 5.0f, 3.0f});
     },
     {0, 0, 255}},
    {"MovedAwayAndBackInOneFrame",
     [](auto& box, auto&, auto&) {
         box.GetTransform().SetPosition({0.0f, 5.0f, 3.0f});
         box.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
     },
     {255, 0, 0}},
    {"ParentMoved",
     [](auto&, auto&, auto& holder) {
         holder.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
     },
     {0, 0, 255}},
    {"ParentScaledDown",
     [](auto&, auto&, auto& holder) {
         holder.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
     },
     {0, 0, 255}},
    {"GivenAnotherMaterial",
     [](auto& box, auto&, auto&) {
         auto white = std::make_shared<Engine::Material>();
         white->unlit = true;
         box.SetSharedMaterial(white);
     },
     {255, 255, 255}},
    {"MaterialRecolouredInPlace",
     [](auto&, auto& material, auto&) {
         material.color = {1.0f, 1.0f, 0.0f, 1.0f};
     },
     {255, 255, 0}},
    {"MaterialFadedInPlace", [](auto&, auto& material, auto&) { material.color.a = 0.5f; }, {128, 0, 128}},
    {"ObjectDeactivated", [](auto& box, auto&, auto&) { box.GetGameObject().SetActive(false); }, {0, 0, 255}},
    {"RendererDisabled", [](auto& box, auto&, auto&) { box.SetEnabled(false); }, {0, 0, 255}},
    {"ObjectDestroyed", [](auto& box, auto&, auto&) { Engine::GameObject::Destroy(box.GetGameObject()); }, {0, 0, 255}},
    {"MovedToALayerTheCameraSkips", [](auto& box, auto&, auto&) { box.GetGameObject().SetLayer(5); }, {0, 0, 255}},
    {"MeshTakenAway", [](auto& box, auto&, auto&) { box.GetMeshFilter()->SetSharedMesh(nullptr); }, {0, 0, 255}},
    {"MeshFilterDestroyed",
     [](auto& box, auto&, auto&) { Engine::GameObject::DestroyComponent(*box.GetMeshFilter()); },
     {0, 0, 255}},
};

class WorldBatchChanges : public WorldBatchScene, public ::testing::WithParamInterface<Change> {};

// Each change to a drawn renderer shows on the next frame, and its batch's other
// instances stay as they were.
TEST_P(WorldBatchChanges, ShowOnTheNextFrame) {
    KORVO_REQUIRE_WINDOW();
    Build();
    Draw();
    ASSERT_THAT(Pixel(Width / 2, Height / 2), Near(255, 0, 0));
    GetParam().apply(*watched, *material, *holder);
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(GetParam().centre[0], GetParam().centre[1], GetParam().centre[2]));
    EXPECT_THAT(Pixel(NeighbourX, Height / 2), Near(0, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(EachChange, WorldBatchChanges, ::testing::ValuesIn(Changes),
                         [](const auto& each) { return std::string(each.param.name); });

// Nothing changed: the frame draws the kept instances and writes none; one box moved
// among thousands rewrites its slot alone.
TEST_F(WorldBatchScene, AStillWorldWritesNoInstanceAndOneMoveWritesOne) {
    KORVO_REQUIRE_WINDOW();
    Build();
    for (int i = 0; i < 2000; ++i) {
        AddBox({static_cast<float>(i % 50) - 25.0f, static_cast<float>(i / 50) - 20.0f, 60.0f},
               {0.5f, 0.5f, 0.5f, 1.0f});
    }
    Draw();
    Draw();
    EXPECT_EQ(loop->GetRenderer().LastFrame().worldInstancesWritten, 0);
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(255, 0, 0));
    watched->GetTransform().SetPosition({0.0f, 5.0f, 3.0f});
    Draw();
    EXPECT_EQ(loop->GetRenderer().LastFrame().worldInstancesWritten, 1);
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(128, 128, 128));
}

// A pooled object parked inactive and taken back shows again where it now stands, and
// its neighbour in the batch keeps its place all along.
TEST_F(WorldBatchScene, AnObjectParkedInactiveShowsAgainWhenTakenBack) {
    KORVO_REQUIRE_WINDOW();
    Build();
    Draw();
    watched->GetGameObject().SetActive(false);
    watched->GetTransform().SetPosition({1.2f, 0.0f, 3.0f});
    Draw();
    EXPECT_THAT(Pixel(Width / 2, Height / 2), Near(0, 0, 255));
    EXPECT_THAT(Pixel(Width / 2 + 60, Height / 2), Near(0, 0, 255));
    watched->GetGameObject().SetActive(true);
    Draw();
    EXPECT_THAT(Pixel(Width / 2 + 60, Height / 2), Near(255, 0, 0));
    EXPECT_THAT(Pixel(NeighbourX, Height / 2), Near(0, 255, 0));

    // The neighbour moved within the batch while the box was away: its own change still
    // lands on it alone.
    auto white = std::make_shared<Engine::Material>();
    white->unlit = true;
    neighbour->SetSharedMaterial(white);
    neighbour->GetTransform().SetPosition({-1.2f, 0.1f, 3.0f});
    Draw();
    EXPECT_THAT(Pixel(NeighbourX, Height / 2), Near(255, 255, 255));
    EXPECT_THAT(Pixel(Width / 2 + 60, Height / 2), Near(255, 0, 0));
}

}  // namespace
}  // namespace Platform::Render::Testing
