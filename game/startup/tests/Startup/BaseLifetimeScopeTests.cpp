/*
 * Runs a whole start-up in a StartupHarness and checks what the root scope registers and in which
 * order. Loaded scenes contribute module scopes, the root installs its core groups first and the
 * modules after them, and the harness records the steps in one event trace. The tests read that
 * trace, the built container or the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "game/startup/api/Startup/BaseLifetimeScope.h"
#include "game/startup/tests/Startup/StartupTestSupport.h"

namespace Game::Startup {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::Entry;
using Testing::IGreeter;
using Testing::StartupHarness;
using ::testing::UnorderedElementsAre;

// Has to match, name for name and in order, the lines that the groups write to the trace.
const std::vector<std::string> CoreGroups = {"Cloud",   "MessageBrokers", "Config", "State",
                                             "Scene",   "Gameplay",       "Data",   "Input",
                                             "Logging", "UserExperience", "UI"};

// The trace from the first group to the post-build step.
std::vector<std::string> BuildTrace(const Testing::Trace& trace) {
    const auto first = std::find(trace.begin(), trace.end(), "Cloud");
    // Searching from the first match also covers a trace without Cloud: both iterators are then
    // the end, and the result is empty.
    const auto last = std::find(first, trace.end(), "OnPostBuild");
    if (last == trace.end()) return {};
    // The range is half open, so the + 1 takes in OnPostBuild itself.
    return {first, last + 1};
}

class BaseLifetimeScopeTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so events and scenes do not carry
    // over.
    StartupHarness harness;
};

TEST_F(BaseLifetimeScopeTest, BuildsTheCoreGroupsInTheirFixedOrderThenEveryActiveModuleScopeOnce) {
    // The second list names modules on inactive objects, here Pets, which must not be installed.
    harness.RegisterModuleScene("Test/Modules.scene", {"Quests", "Chat"}, {"Pets"});
    harness.RegisterModuleScene("Test/MoreModules.scene", {"Combat"});
    GameScenesConfig config;
    config.AdditiveScenes = {Entry("Test/Modules.scene", GameSocialMode::None, "Loading modules"),
                             Entry("Test/MoreModules.scene", GameSocialMode::None, "Loading more modules")};
    harness.LoadBoot(config);

    ASSERT_GT(harness.RunStartUp(), 0);
    ASSERT_TRUE(harness.Scope->IsBuilt());

    EXPECT_TRUE(harness.Scope->BusRegisteredBeforeCloud) << "the message bus is registered before every group";
    const std::vector<std::string> build = BuildTrace(harness.Events);
    // 11 core groups, 3 active modules and the post-build step make 15 lines. This must be an
    // ASSERT, since the iterator arithmetic below would run past the end of a shorter trace.
    ASSERT_EQ(build.size(), CoreGroups.size() + 3 + 1);
    const auto modulesBegin = build.begin() + static_cast<long>(CoreGroups.size());
    EXPECT_THAT(std::vector<std::string>(build.begin(), modulesBegin), ElementsAreArray(CoreGroups));
    // Between module scopes the engine's search order holds; only "after the core" is relied upon.
    EXPECT_THAT(std::vector<std::string>(modulesBegin, build.end() - 1),
                UnorderedElementsAre("Module:Quests", "Module:Chat", "Module:Combat"));
    EXPECT_EQ(build.back(), "OnPostBuild");

    EXPECT_THAT(harness.TraceStartingWith("Module:Pets"), ::testing::IsEmpty()) << "inactive objects are not searched";
    // Counts over the whole trace rather than the slice, so a second build after OnPostBuild would
    // be seen as well.
    EXPECT_EQ(std::count(harness.Events.begin(), harness.Events.end(), "Cloud"), 1) << "the root is built once";
}

// Registration order is visible to callers: ResolveAll lists the core's greeter before the
// module's, and a plain Resolve returns the later one, so a module can replace a core service.
TEST_F(BaseLifetimeScopeTest, AModuleRegistrationOfACoreServiceComesAfterTheCoreOne) {
    harness.RegisterModuleScene("Test/Modules.scene", {"GameServices"});
    GameScenesConfig config;
    config.AdditiveScenes = {Entry("Test/Modules.scene", GameSocialMode::None, "Loading modules")};
    harness.LoadBoot(config);

    ASSERT_GT(harness.RunStartUp(), 0);
    auto& container = *harness.Scope->Container();

    std::vector<std::string> names;
    for (const auto& greeter : container.ResolveAll<IGreeter>()) names.push_back(greeter->Name());
    EXPECT_THAT(names, ElementsAre("core", "GameServices"));
    EXPECT_EQ(container.Resolve<IGreeter>()->Name(), "GameServices") << "the last registration wins";
}

TEST_F(BaseLifetimeScopeTest, AnEntryPointThatFailsAfterTheBuildIsLoggedAsAnException) {
    harness.RegisterScene("Test/Modules.scene", [this](Platform::Engine::Scene& scene) {
        // The flag is set while the scene is being built, before the root scope installs the
        // module.
        harness.AddModule(scene, "Quests").withFailingEntryPoint = true;
    });
    GameScenesConfig config;
    config.AdditiveScenes = {Entry("Test/Modules.scene", GameSocialMode::None, "Loading modules")};
    harness.LoadBoot(config);

    ASSERT_GT(harness.RunStartUp(), 0);
    harness.Step();  // entry points start at the frame after the build

    // Looks for the message anywhere among the logged exceptions, so other entries do not disturb
    // the check.
    EXPECT_THAT(harness.Log.ExceptionMessages(), ::testing::Contains("The entry point cannot start"));
    EXPECT_FALSE(Platform::Engine::Application::IsQuitRequested()) << "a failing entry point does not end the game";
}

}  // namespace
}  // namespace Game::Startup
