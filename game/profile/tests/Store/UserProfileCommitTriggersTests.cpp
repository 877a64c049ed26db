#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "game/profile/Store/UserProfileCommitTriggers.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/tests/Store/StoreProgram.h"

namespace Game::Profile::Testing {
namespace {

// A change that only the autosave would write goes out when the program is paused or
// loses focus, and a quit waits for it.
TEST(UserProfileCommitTriggers, PauseFocusLossAndQuitCommitTheRecords) {
    StoreProgram program;
    auto profile = std::make_shared<BaseProfileData>();
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
    UserProfileCommitTriggers triggers(*program.Container);
    triggers.Initialize();

    profile->Inventory = {"hat"};
    Platform::Engine::Application::RaisePauseChanged(true);
    program.Program.Engine().PumpUntil([&] { return !triggers.IsCommitting(); }, 0.0);
    EXPECT_EQ(program.Cloud->Saves.size(), 2u);

    profile->Inventory.push_back("boots");
    Platform::Engine::Application::RaiseFocusChanged(false);
    program.Program.Engine().PumpUntil([&] { return !triggers.IsCommitting(); }, 0.0);
    EXPECT_EQ(program.Cloud->Saves.size(), 3u);

    profile->Inventory.push_back("cape");
    program.Cloud->HoldSaves = true;
    Platform::Engine::Application::Quit(3);
    program.Program.Engine().Step(0.0);
    EXPECT_FALSE(Platform::Engine::Application::IsQuitRequested());  // held for the write
    program.Cloud->ReleaseHeld();
    program.Program.Engine().PumpUntil([] { return Platform::Engine::Application::IsQuitRequested(); }, 0.0);
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), 3);
    EXPECT_EQ(program.Cloud->Saves.size(), 4u);
    triggers.Dispose();
}

}  // namespace
}  // namespace Game::Profile::Testing
