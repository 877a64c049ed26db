#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/Application.h"
#include "game/profile/Store/UserProfileCommitTriggers.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/api/ChatUserProfileData.h"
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
    program.Program.Engine().Step(0.0);
    EXPECT_TRUE(program.Program.Engine().Get().HasQuit());
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), 3) << "nothing was lost";
    EXPECT_FALSE(program.Program.Log.Contains(Platform::Log::LogType::Error, "The program ends without saving"));
    triggers.Dispose();
}

// The quit writes every changed record in one call of the cloud save, and goes once it
// has ended, with nothing left unsaved.
TEST(UserProfileCommitTriggers, AQuitWritesEveryRecordInOneCall) {
    StoreProgram program;
    auto profile = std::make_shared<BaseProfileData>();
    auto chat = std::make_shared<ChatUserProfileData>();
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(chat, true, {})));
    UserProfileCommitTriggers triggers(*program.Container);
    triggers.Initialize();
    auto& engine = program.Program.Engine();

    profile->Inventory = {"hat"};
    chat->FirstTimeUser = false;
    program.Cloud->SaveCalls.clear();
    program.Cloud->HoldSaves = true;
    Platform::Engine::Application::Quit(0);
    engine.Step(0.0);
    const std::vector<std::vector<std::string>> oneCall{
        {"student-ada_BaseProfileData", "student-ada_ChatUserProfileData"}};
    EXPECT_EQ(program.Cloud->SaveCalls, oneCall);
    EXPECT_FALSE(engine.Get().HasQuit()) << "held for the write";

    program.Cloud->ReleaseHeld();
    engine.PumpUntil([&engine] { return engine.Get().HasQuit(); }, 0.0);
    EXPECT_TRUE(engine.Get().HasQuit());
    EXPECT_EQ(program.Cloud->SaveCalls, oneCall);
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), 0);
    EXPECT_TRUE(program.Store->UnsavedKeys().empty());
    triggers.Dispose();
}

// Another holder keeps the quit waiting after the quit's write, and a record changes
// meanwhile: the quit writes it too before it goes.
TEST(UserProfileCommitTriggers, ARecordChangedWhileAnotherHolderKeepsTheQuitIsWrittenBeforeItGoes) {
    StoreProgram program;
    auto profile = std::make_shared<BaseProfileData>();
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
    UserProfileCommitTriggers triggers(*program.Container);
    triggers.Initialize();
    bool otherHolds = true;
    auto other = Platform::Engine::Application::OnWantsToQuit([&otherHolds] { return !otherHolds; });
    auto& engine = program.Program.Engine();

    Platform::Engine::Application::Quit(0);
    engine.PumpUntil([&program] { return program.Cloud->Saves.size() == 2u; }, 0.0);
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.0);
    EXPECT_FALSE(engine.Get().HasQuit()) << "the other holder keeps it";

    profile->Inventory = {"hat"};  // changed, and within the interval, so only cached
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, false, {})));
    otherHolds = false;
    Platform::Engine::Application::Quit(0);
    engine.PumpUntil([&engine] { return engine.Get().HasQuit(); }, 0.0);
    EXPECT_EQ(program.Cloud->Saves.size(), 3u);
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), 0);
    EXPECT_FALSE(program.Program.Log.Contains(Platform::Log::LogType::Error, "The program ends without saving"));
    other.Disconnect();
    triggers.Dispose();
}

// However the program ends, records whose content did not reach storage are named and
// the exit code says so: a stop from outside that does not wait for the quit's write (the
// grace time ran out, or a second signal), and a quit whose write failed. A record that
// storage holds as it is (written, then unchanged) is not named.
TEST(UserProfileCommitTriggers, AnEndThatLosesRecordsNamesThemAndFails) {
    struct Case {
        const char* Name;
        bool StoppedFromOutside;
    };
    for (const Case c :
         {Case{"a stop that does not wait for the held write", true}, Case{"a quit whose write failed", false}}) {
        SCOPED_TRACE(c.Name);
        StoreProgram program;
        auto& engine = program.Program.Engine();
        auto profile = std::make_shared<BaseProfileData>();
        ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
        ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(std::make_shared<ChatUserProfileData>(), true, {})));
        UserProfileCommitTriggers triggers(*program.Container);
        triggers.Initialize();

        profile->Inventory = {"hat"};
        if (c.StoppedFromOutside) {
            program.Cloud->HoldSaves = true;
        } else {
            program.Cloud->SaveFailure = Failure(Platform::Services::ServicesErrorReason::ServiceUnavailable);
        }
        Platform::Engine::Application::Quit(0);
        engine.Step(0.0);
        if (c.StoppedFromOutside) {
            EXPECT_FALSE(engine.Get().HasQuit()) << "held for the write";
            engine.Get().RequestStop();
            engine.Step(0.0);
        } else {
            engine.PumpUntil([&engine] { return engine.Get().HasQuit(); }, 0.0);
        }
        EXPECT_TRUE(engine.Get().HasQuit());
        EXPECT_EQ(Platform::Engine::Application::ExitCode(), UserProfileCommitTriggers::UnsavedRecordsExitCode);
        EXPECT_EQ(program.Program.Log.Count(Platform::Log::LogType::Error,
                                            "The program ends without saving student-ada_BaseProfileData"),
                  1u);
        // The held writes end before the store goes, as the program's loop ends them first:
        // a write of every record waits for those in flight.
        program.Cloud->HoldSaves = false;
        program.Cloud->SaveFailure = nullptr;
        program.Cloud->ReleaseHeld();
        program.Await(program.Store->CommitAllDataAsync({}));
        triggers.Dispose();
    }
}

}  // namespace
}  // namespace Game::Profile::Testing
