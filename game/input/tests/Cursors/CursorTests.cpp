/*
 * Follows the cursor texture on screen while the pointer enters and leaves receivers, a tower drag
 * starts and ends, and the view mode or game state changes. The fixture runs the real
 * GameCursorManager over a recording cursor in a child container, and hands that container to a UI
 * scope that injects the receivers. Tests call the pointer handlers directly or publish messages,
 * then compare the recorded texture name. Receivers have to be started by an engine step before
 * they can be injected, which MakeButton takes care of.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/ICursor.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/UIObjects.h"
#include "game/input/Cursors/GameCursorManager.h"
#include "game/input/Cursors/UIElementCursorReceiver.h"
#include "game/input/Cursors/WorldObjectCursorReceiver.h"
#include "game/input/api/InputEventArgs.h"
#include "game/ui/api/Services/UILifetimeScope.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Input::Testing {
namespace {

using Game::Startup::CursorConfigMetadata;

// The texture name serves as the cursor's identity in the checks. The hotspot is the same for each
// role, and the drag test reads its x value of 4 back from the recording.
std::shared_ptr<CursorConfigMetadata> Cursor(const std::string& texture) {
    auto cursor = std::make_shared<CursorConfigMetadata>();
    cursor->Texture = texture;
    cursor->Hotspot = {4.0f, 2.0f};
    return cursor;
}

// The cursor manager over a recording platform cursor, with one cursor per role named
// after it, and the UI scope that injects receivers.
class Cursors : public ::testing::Test {
protected:
    Cursors() {
        config->DefaultCursor = Cursor("default");
        config->LinksHoverCursor = Cursor("link");
        config->UIHoverCursor = Cursor("ui");
        config->WorldObjectHoverCursor = Cursor("world");
        config->RoamingModeCursor = Cursor("roaming");
        config->TowerDraggingCursor = Cursor("dragging");
        // A child of the program's container, so the manager reacts to the same settings and game
        // state messages that SetMode and PublishGameState set off. The config is filled in before
        // it is registered here.
        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            const auto bus = Platform::Bus::RegisterMessageBus(builder);
            Platform::Bus::RegisterMessageBroker<TowerDragStateChangeEventArgs>(builder, bus);
            builder.RegisterInstance(config);
            builder.RegisterInstance(std::static_pointer_cast<Platform::Engine::ICursor>(cursor));
            // Exposed under both types, so the concrete manager the tests resolve is the same
            // singleton that users of the interface get.
            builder.Register<GameCursorManager>(Platform::Di::Lifetime::Singleton).As<IGameCursorManager>().AsSelf();
        });
        manager = scope->Resolve<GameCursorManager>();
        uiScope = program.scene->CreateGameObject("UI scope").AddComponent<Game::UI::UILifetimeScope>();
        uiScope->InjectDependencies(scope);
    }
    ~Cursors() override {
        // The test's own reference goes first, so it does not keep the manager alive past its
        // scope. The program is declared before these members and is destroyed after them.
        manager.reset();
        scope->Dispose();
    }

    // A button with its receiver, started (so it announces itself and is injected).
    UIElementCursorReceiver& MakeButton(bool interactable = true) {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Button", *program.canvasRect);
        auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
        button->SetInteractable(interactable);
        auto* receiver = rect.GetGameObject().AddComponent<UIElementCursorReceiver>();
        // Assigned before the step, so the receiver already knows its button when it starts.
        receiver->selectable = button;
        program.engine.Step();
        return *receiver;
    }
    void Drag(bool dragging) {
        scope->Resolve<Platform::Bus::IPublisher<TowerDragStateChangeEventArgs>>()->Publish(
            TowerDragStateChangeEventArgs(dragging));
    }
    void SetMode(Game::Startup::GameViewMode mode) {
        Platform::Async::Task<bool> change = program.Settings().SetGameViewModeAsync(mode);
        // The setting changes asynchronously, so the engine is stepped until the task completes,
        // with a limit of 10 so that a stuck change cannot loop forever.
        program.engine.StepUntil([&change] { return change.IsCompleted(); }, 10);
        (void)change.GetResult();
    }
    // Empty until a cursor has been set for the first time.
    std::string Shown() const { return cursor->Current(); }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::Startup::CursorConfig> config = std::make_shared<Game::Startup::CursorConfig>();
    std::shared_ptr<Platform::Engine::RecordingCursor> cursor = std::make_shared<Platform::Engine::RecordingCursor>();
    std::shared_ptr<Platform::Di::Container> scope;
    std::shared_ptr<GameCursorManager> manager;
    Game::UI::UILifetimeScope* uiScope = nullptr;
    Platform::Ui::PointerEventData pointer;
};

TEST_F(Cursors, ADragHoldsItsCursorAndTheExitAfterItShowsTheDefault) {
    UIElementCursorReceiver& button = MakeButton();
    Drag(true);
    EXPECT_EQ(Shown(), "dragging");
    button.OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "dragging");
    EXPECT_FALSE(manager->TrySetCursor(config->LinksHoverCursor));
    // The drag blocks the cursor but not the tracking: the hovered button still becomes the
    // current receiver.
    EXPECT_EQ(&BaseCursorReceiver::CurrentCursorReceiver()->GetGameObject(), &button.GetGameObject());
    // The pointer has not left the button, yet the end of the drag shows the default. The hover
    // cursor returns only with the next enter.
    Drag(false);
    EXPECT_EQ(Shown(), "default");
    button.OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "ui");
    button.OnPointerExit(pointer);
    EXPECT_EQ(Shown(), "default");
    EXPECT_EQ(cursor->Entries().back().Hotspot.x, 4.0f);
}

TEST_F(Cursors, EndingADragInRoamingShowsTheDefaultUntilTheNextModeOrStateChange) {
    // Tower comes first so that the switch to Roaming is a real change; setting a mode that is
    // already held announces nothing.
    SetMode(Game::Startup::GameViewMode::Tower);
    SetMode(Game::Startup::GameViewMode::Roaming);
    EXPECT_EQ(Shown(), "roaming");
    Drag(true);
    Drag(false);
    EXPECT_EQ(Shown(), "default");
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student"));
    EXPECT_EQ(Shown(), "roaming");
    Drag(true);
    SetMode(Game::Startup::GameViewMode::Tower);
    EXPECT_EQ(Shown(), "default") << "a mode change is applied even during a drag";
}

TEST_F(Cursors, AnInactiveButtonKeepsTheCursorAndDisablingAHoveredOneRestoresTheDefault) {
    UIElementCursorReceiver& locked = MakeButton(false);
    manager->TrySetCursor(config->LinksHoverCursor);
    locked.OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "link");

    UIElementCursorReceiver& open = MakeButton();
    open.OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "ui");
    // No exit event is sent here, so the receiver has to restore the default itself when its
    // object is deactivated.
    open.GetGameObject().SetActive(false);
    EXPECT_EQ(Shown(), "default");

    auto* world = program.scene->CreateGameObject("Shop").AddComponent<WorldObjectCursorReceiver>();
    program.engine.Step();
    world->OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "world");
}

TEST_F(Cursors, ReceiversStartedBeforeTheUIScopeKnowsItsContainerAreInjectedWhenItDoes) {
    auto* lateScope = program.scene->CreateGameObject("Second UI scope").AddComponent<Game::UI::UILifetimeScope>();
    // With the first scope inactive, the new button can turn only to the second one, which has no
    // container yet and keeps the receiver waiting.
    uiScope->GetGameObject().SetActive(false);
    UIElementCursorReceiver& early = MakeButton();
    EXPECT_FALSE(early.IsConstructed());
    EXPECT_EQ(lateScope->WaitingReceivers(), 1u);
    early.OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "") << "nothing to set it with yet";

    lateScope->InjectDependencies(scope);
    EXPECT_TRUE(early.IsConstructed());
    EXPECT_EQ(lateScope->WaitingReceivers(), 0u);
    // The pointer enters again because the earlier enter came before injection and set no cursor.
    early.OnPointerEnter(pointer);
    EXPECT_EQ(Shown(), "ui");
}

}  // namespace
}  // namespace Game::Input::Testing
