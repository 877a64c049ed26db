/*
 * Checks the two ways to open the administrator panel, an input action and the service's own call,
 * by counting the trigger events on the bus. Start builds the lifecycle program around a given
 * input manager, so each test must call it before using program or admin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "game/input/api/testing/FakeInputManager.h"
#include "game/startup/tests/Lifecycle/LifecycleProgram.h"

namespace Game::Startup::Testing {
namespace {

using Platform::Log::LogType;

// The lifecycle services with the given input manager (none when null), and a count of
// the administrator triggers.
class AdminToggle : public ::testing::Test {
protected:
    // The subscription is made before the service is resolved, so no trigger can be missed. A null
    // manager is left unregistered, which is how the service comes to find none.
    void Start(std::shared_ptr<Game::Input::Testing::FakeInputManager> inputManager) {
        LifecycleProgram::Setup setup;
        setup.Extra = [inputManager](Platform::Di::ContainerBuilder& builder) {
            if (inputManager) builder.RegisterInstance(inputManager).As<Game::Input::IInputManager>();
        };
        program = std::make_unique<LifecycleProgram>(setup);
        program->Subscriptions.Add(program->Resolve<Platform::Bus::ISubscriber<TriggerAdminEventArgs>>()->Subscribe(
            [this](const TriggerAdminEventArgs&) { ++triggers; }));
        admin = program->Resolve<IAdminControlService>();
    }

    std::unique_ptr<LifecycleProgram> program;
    std::shared_ptr<IAdminControlService> admin;
    int triggers = 0;
};

TEST_F(AdminToggle, TheUiMapsToggleActionTriggersThePanelUntilTheServiceGoes) {
    auto input = std::make_shared<Game::Input::Testing::FakeInputManager>();
    Game::Input::Testing::FakeInputAction& toggle = input->Add("UI", "ToggleAdminPanel");
    Game::Input::Testing::FakeInputAction& other = input->Add("Player", "ToggleAdminPanel");
    Start(input);
    ASSERT_EQ(toggle.HandlerCount(), 1u);

    toggle.Perform();
    toggle.Perform();
    other.Perform();
    admin->EnterAdminControl();  // the panel's own control
    // Two performs and one direct call make three; the action of the same name in the Player map
    // adds nothing.
    EXPECT_EQ(triggers, 3);

    // The test's own reference has to go first, or the service would outlive the disposed
    // container and keep its handler attached.
    admin.reset();
    program->Container->Dispose();
    EXPECT_EQ(toggle.HandlerCount(), 0u) << "detached when the service is destroyed";
    toggle.Perform();
    EXPECT_EQ(triggers, 3);
}

TEST_F(AdminToggle, WithoutAnInputManagerOnlyThePanelsControlTriggersIt) {
    Start(nullptr);
    admin->EnterAdminControl();
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(program->Log.Contains(LogType::Log, "no input manager"));
}

TEST_F(AdminToggle, AnInputManagerWithoutTheActionIsAWarning) {
    auto input = std::make_shared<Game::Input::Testing::FakeInputManager>();
    // The manager has the UI map but not the action, so the lookup fails at its last step.
    input->Add("UI", "Submit");
    Start(input);
    EXPECT_TRUE(program->Log.Contains(LogType::Warning, "UI/ToggleAdminPanel is not there"));
    admin->EnterAdminControl();
    EXPECT_EQ(triggers, 1);
}

}  // namespace
}  // namespace Game::Startup::Testing
