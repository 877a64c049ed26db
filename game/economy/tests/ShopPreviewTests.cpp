/*
 * Tests the shop's item preview in a stepped engine, with real message brokers and a container.
 * Deco makes items whose preview builds a small object tree, and PreviewFixture wires a previewer
 * into a scene and records the item changes it announces. The tests set a source on the previewer,
 * then act through shifts, load-state messages or pointer events, and read the outcome from the
 * preview object, the backdrop and the recorded list. Each test builds its own fixture, so no
 * preview or record carries over between them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/EventData.h"
#include "game/economy/InGameShopItemPreviewer.h"
#include "game/economy/ShopItemPreviewInputHandler.h"
#include "game/shop/api/ShopItems.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/vfx/api/BaseEffect.h"

namespace Game::Economy::Testing {
namespace {

using Game::Shop::BaseInGameShopItem;
using Game::Shop::PreviewedItemChangeEventArgs;

// A layer number, not a mask: the fixture shifts a bit by it for the previewer, and the tests
// compare it with the layer the objects end up on.
constexpr int PreviewLayer = 9;

// Makes an item whose preview is a root with an effect and one child. The child lets a test see
// that the layer reaches below the root, the effect that it is started.
std::shared_ptr<BaseInGameShopItem> Deco(const std::string& id) {
    auto deco = std::make_shared<Game::Shop::TowerDeco>();
    deco->Id = id;
    // The id is captured by value because the lambda stays in the item and runs long after this
    // function's parameter is gone.
    deco->Preview = [id](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
        auto& preview = parent.GetGameObject().GetScene()->CreateGameObject("Preview " + id, &parent);
        preview.AddComponent<Game::Vfx::BaseEffect>();
        parent.GetGameObject().GetScene()->CreateGameObject("Part", &preview.GetTransform());
        return preview;
    };
    return deco;
}

// The shop scene: the previewer with its origin and a backdrop shown while previewing,
// injected from a container that also holds the preview's input handler.
struct PreviewFixture {
    // The order matters: the container is built first, the previewer is added and given its fields
    // next, then the objects are injected, and the recorder subscribes last, before a test can set
    // a source.
    PreviewFixture() {
        engine.Get().Scenes().RegisterScene("Shop", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Shop");
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<PreviewedItemChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        builder
            .RegisterFactory<Game::Shop::IInGameShopItemPreviewService>([this](Platform::Di::IObjectResolver&) {
                // The factory reads the previewer pointer when it runs, so the service must not be
                // resolved before the component is added below. The empty deleter keeps the shared
                // pointer from deleting a component it does not own.
                return std::shared_ptr<Game::Shop::IInGameShopItemPreviewService>(previewer, [](auto*) {});
            })
            .AsSelf();
        builder.Register<ShopItemPreviewInputHandler>(Platform::Di::Lifetime::Singleton).AsSelf();
        container = builder.Build();

        auto& root = scene->CreateGameObject("Previewer");
        backdrop = &scene->CreateGameObject("Backdrop");
        // Starts hidden, so a test that finds it active knows the previewer switched it on.
        backdrop->SetActive(false);
        origin = &scene->CreateGameObject("Origin");
        previewer = root.AddComponent<InGameShopItemPreviewer>();
        previewer->activateOnPreviewing = {backdrop};
        previewer->previewOrigin = &origin->GetTransform();
        // The previewer takes a mask with one bit set, 1 << 9 = 512, and has to turn it back into
        // layer 9 for the objects it shows.
        previewer->previewLayerMask = 1 << PreviewLayer;
        container->InjectGameObject(root);
        _changes = container->Resolve<Platform::Bus::ISubscriber<PreviewedItemChangeEventArgs>>()->Subscribe(
            [this](const PreviewedItemChangeEventArgs& args) {
                Shown.push_back({args.CurrentPreviewedItem()->Id, args.Index()});
            });
    }
    // The subscription ends before the container that supplied its broker is disposed, and while
    // the list its callback writes to still exists.
    ~PreviewFixture() {
        _changes.Dispose();
        container->Dispose();
    }

    // Members are destroyed in reverse order, so the log handler outlives the engine, and the
    // engine outlives the container.
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    Platform::Engine::GameObject* backdrop = nullptr;
    Platform::Engine::GameObject* origin = nullptr;
    InGameShopItemPreviewer* previewer = nullptr;
    // Id and index of each announced item, in the order of the announcements.
    std::vector<std::pair<std::string, std::int32_t>> Shown;

private:
    Platform::Bus::Subscription _changes;
};

TEST(ShopPreviewTest, ThePreviewWrapsByOneStepAndShowsTheItemOnItsLayerWithItsEffect) {
    PreviewFixture fixture;
    // Index 2 is the last item, so the first step forward already has to wrap.
    fixture.previewer->SetSource({Deco("a"), Deco("b"), Deco("c")}, 2);
    auto* instance = fixture.previewer->GetPreviewInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(&instance->GetTransform().GetParent()->GetGameObject(), fixture.origin);
    EXPECT_EQ(instance->GetLayer(), PreviewLayer);
    EXPECT_EQ(instance->GetTransform().GetChild(0)->GetGameObject().GetLayer(), PreviewLayer);
    EXPECT_TRUE(instance->GetComponent<Game::Vfx::BaseEffect>()->IsPlaying());
    EXPECT_TRUE(fixture.backdrop->IsActiveSelf());

    struct Step {
        std::int32_t Shift;
        std::int32_t Index;
    };
    // Shifts add up from index 2. A result past either end lands on the nearest wrap, not on a
    // remainder: 2 - 5 = -3 gives the last index, 2, where modulo 3 would give 0, and 2 + 7 = 9
    // gives 0.
    for (const Step step : std::vector<Step>{{1, 0}, {-1, 2}, {-5, 2}, {7, 0}, {1, 1}, {0, 1}}) {
        EXPECT_EQ(fixture.previewer->ChangePreview(step.Shift), step.Index) << "shift " << step.Shift;
    }
    // Seven selections give five records: the shifts of -5 and 0 end on the item already shown and
    // are not announced again.
    EXPECT_EQ(fixture.Shown,
              (std::vector<std::pair<std::string, std::int32_t>>{{"c", 2}, {"a", 0}, {"c", 2}, {"a", 0}, {"b", 1}}));

    // A one-item source stays as it is.
    fixture.previewer->SetSource({Deco("solo")}, 0);
    // Read again because the new source replaced the earlier preview object.
    instance = fixture.previewer->GetPreviewInstance();
    EXPECT_EQ(fixture.previewer->ChangePreview(1), 0);
    EXPECT_EQ(fixture.previewer->ChangePreview(-1), 0);
    // The same pointer shows that the object was kept, not destroyed and rebuilt.
    EXPECT_EQ(fixture.previewer->GetPreviewInstance(), instance);

    // An index outside the list shows nothing and announces nothing.
    const auto shown = fixture.Shown.size();
    // Index 4 in a list of one also has to take down the solo preview that is still showing.
    fixture.previewer->SetSource({Deco("a")}, 4);
    EXPECT_EQ(fixture.previewer->GetPreviewInstance(), nullptr);
    EXPECT_FALSE(fixture.backdrop->IsActiveSelf());
    EXPECT_EQ(fixture.Shown.size(), shown);
}

TEST(ShopPreviewTest, AnyStateButGameReadyClearsThePreview) {
    PreviewFixture fixture;
    fixture.previewer->SetSource({Deco("a")}, 0);
    auto publisher =
        fixture.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
    // The task is kept but not awaited, so the checks that follow require the previewer to react
    // before PublishAsync returns.
    auto ready = publisher->PublishAsync(std::make_shared<const Game::Startup::GameReadyEventArgs>("student-ada"), {});
    EXPECT_NE(fixture.previewer->GetPreviewInstance(), nullptr);
    auto error = publisher->PublishAsync(std::make_shared<const Game::Startup::GameLoadErrorEventArgs>("lost", 2), {});
    EXPECT_EQ(fixture.previewer->GetPreviewInstance(), nullptr);
    EXPECT_FALSE(fixture.backdrop->IsActiveSelf());
    // The previewer drops its reference at once, but the object itself only has to be gone from
    // the origin after two engine steps.
    fixture.engine.Steps(2);
    EXPECT_EQ(fixture.origin->GetTransform().ChildCount(), 0);
}

// A drag turns the preview about the world's up axis; a scroll over it does nothing.
TEST(ShopPreviewTest, DraggingTurnsThePreviewAndScrollingIsIgnored) {
    PreviewFixture fixture;
    auto handler = fixture.container->Resolve<ShopItemPreviewInputHandler>();
    Platform::Ui::PointerEventData pointer(nullptr);
    pointer.delta = {30.0f, 12.0f};
    handler->OnDrag(pointer);  // not dragging yet, and nothing to turn
    fixture.previewer->SetSource({Deco("a")}, 0);
    // The reference stays good for the rest of the test, as the preview is not replaced after
    // this.
    auto& turned = fixture.previewer->GetPreviewInstance()->GetTransform();
    handler->OnDrag(pointer);
    EXPECT_NEAR(turned.GetEulerAngles().y, 0.0f, 1e-3f);
    handler->OnBeginDrag(pointer);
    handler->OnDrag(pointer);
    // A horizontal delta of 30 turns the preview by -30 degrees, which reads as 360 - 30 = 330.
    // The vertical 12 adds nothing to this angle.
    EXPECT_NEAR(turned.GetEulerAngles().y, 330.0f, 1e-2f);
    pointer.scrollDelta = {0.0f, 3.0f};
    EXPECT_NO_THROW(handler->OnScroll(pointer));
    handler->OnEndDrag(pointer);
    handler->OnDrag(pointer);
    // Still 330: a drag after the end leaves the angle alone, where another turn would have given
    // 300.
    EXPECT_NEAR(turned.GetEulerAngles().y, 330.0f, 1e-2f);
}

}  // namespace
}  // namespace Game::Economy::Testing
