/*
 * Tests how a later start passes its deep links to the program already running on the same data
 * folder. Begin settles the role: the first start is to listen, a later one with links sends them
 * and is done, and a later one without links runs on without listening. Received links wait until
 * the running engine's next Step, which raises them on the thread that steps it. The fixture tests
 * work on LinkHandOff directly with two starts in one process; the last two build whole
 * GamePrograms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Ipc/LocalLinkSender.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "app/GameProgram.h"
#include "app/LinkHandOff.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "tests/TempDirectory.h"

namespace App {
namespace {

using Platform::Engine::Application;
using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::TempDirectory;

constexpr const char* Prefix = "brightmantle://";

// The deep links the engine raised, and whether each came on the thread that runs the
// frames.
struct RaisedLinks {
    std::vector<std::string> Links;
    // Starts true and can only turn false, so it also holds when no link came at all. It means
    // something only beside a check of Links.
    bool AllOnMainThread = true;
    Platform::Engine::EventConnection Connection;

    // Call this on the thread that steps the engine, since that thread's id is the one compared.
    // The handler keeps a pointer to this object, so the object must not be moved or copied
    // elsewhere while connected.
    void Connect() {
        const auto mainThread = std::this_thread::get_id();
        Connection = Application::OnDeepLinkActivated([this, mainThread](const std::string& link) {
            Links.push_back(link);
            AllOnMainThread = AllOnMainThread && std::this_thread::get_id() == mainThread;
        });
    }
};

// A running program's side (the engine and its listening hand-off) in this process, and
// later starts against the same data folder.
class LinkHandOffTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.HandOffConnectAttempts = 1;  // the running side listens before any later start
        config.LinkReadTimeoutSeconds = 1.0;
    }

    // Every start shares the data folder, and so competes for the same lock and socket. The result
    // only has its role; a listening one takes no links until the test calls Listen, which lets a
    // test stage a program that holds the lock but does not answer.
    std::unique_ptr<LinkHandOff> Start(std::vector<std::string> arguments) {
        return LinkHandOff::Begin(arguments, data.Path(), Prefix, config);
    }

    Platform::Testing::ScopedRecordingLogHandler log;
    TempDirectory data;
    Game::Startup::DesktopIntegrationConfig config;
    Platform::Testing::SteppedEngine engine;
    RaisedLinks raised;
};

TEST_F(LinkHandOffTest, ALaterStartHandsItsLinksToTheRunningOneWhichRaisesThemOnItsMainThread) {
    auto running = Start({"korvo"});
    ASSERT_EQ(running->GetRole(), LinkHandOff::Role::Listening);
    running->Listen(engine.Get().Loop());
    raised.Connect();

    // Two of the four arguments after the program name count as links. The option lacks the
    // prefix, and the upper-case one does not match because the comparison heeds case. The two
    // that match keep their order.
    auto later = Start({"korvo", "brightmantle://auth/signin/?code=1&state=s", "-batchmodeless",
                        "BRIGHTMANTLE://auth/signin/?code=2", "brightmantle://second"});
    EXPECT_EQ(later->GetRole(), LinkHandOff::Role::HandedOff);
    EXPECT_THAT(raised.Links, IsEmpty()) << "the listener's thread only queues";

    // One step is enough to raise both queued links.
    engine.Step();
    EXPECT_THAT(raised.Links, ElementsAre("brightmantle://auth/signin/?code=1&state=s", "brightmantle://second"));
    EXPECT_TRUE(raised.AllOnMainThread);
    EXPECT_FALSE(log.Contains(LogType::Log, "code=1")) << "a link is never logged";
}

TEST_F(LinkHandOffTest, ALaterStartWithoutLinksRunsOnBesideTheRunningOneWithoutListening) {
    auto running = Start({"korvo"});
    running->Listen(engine.Get().Loop());
    auto later = Start({"korvo", "-userName", "someone"});
    EXPECT_EQ(later->GetRole(), LinkHandOff::Role::NotListening);
    later->Listen(engine.Get().Loop());  // does nothing: the socket stays the running one's

    // Sending straight to the channel shows who owns the socket: had the later start's Listen
    // replaced it, this link would not reach the running side.
    ASSERT_TRUE(Platform::Ipc::LocalLinkSender::Send(running->Channel(), {"brightmantle://still-there"}).Success);
    raised.Connect();
    engine.Step();
    EXPECT_THAT(raised.Links, ElementsAre("brightmantle://still-there"));
}

TEST_F(LinkHandOffTest, ARunningProgramThatTakesNoLinksFailsTheLaterStartInsteadOfLosingItsLink) {
    auto running = Start({"korvo"});  // holds the lock, never listens
    try {
        // The throw comes from Begin itself: the lock is taken, so this start cannot listen, and
        // no one accepts the connection. Going on would drop the link silently.
        Start({"korvo", "brightmantle://auth/signin/?code=1"});
        FAIL() << "the start went on";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("could not hand the link to the running program"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("code=1")));
    }
}

TEST_F(LinkHandOffTest, WhenTheRunningProgramEndsTheNextStartTakesItsPlace) {
    auto running = Start({"korvo"});
    running->Listen(engine.Get().Loop());
    // A copy, because the hand-off that owns the channel is destroyed before the path is checked
    // again.
    const auto socket = running->Channel().SocketPath;
    ASSERT_TRUE(std::filesystem::exists(socket));
    running.reset();
    EXPECT_FALSE(std::filesystem::exists(socket));

    // With the lock free again there is no one to hand the link to, so a start that carries a link
    // still becomes the listener.
    auto next = Start({"korvo", "brightmantle://own-link"});
    EXPECT_EQ(next->GetRole(), LinkHandOff::Role::Listening) << "its own links are published by its own start";
}

TEST_F(LinkHandOffTest, WhatTheListenerRefusesIsAWarningOnTheMainThread) {
    auto running = Start({"korvo"});
    running->Listen(engine.Get().Loop());
    raised.Connect();

    // The sender learns of the refusal from the result, while the running side reports it in the
    // log. The warning must not repeat the refused text, which the last check looks for by a piece
    // of it.
    EXPECT_FALSE(Platform::Ipc::LocalLinkSender::Send(running->Channel(), {"file:///etc/passwd"}).Success);
    engine.Step();
    EXPECT_THAT(raised.Links, IsEmpty());
    EXPECT_TRUE(log.Contains(LogType::Warning, "LinkHandOff: refused a link without the accepted prefix"));
    EXPECT_FALSE(log.Contains(LogType::Warning, "passwd"));
}

// The whole program: a player's start listens in its data folder, a later start with a
// link ends at once having handed it over, and a server never listens.
TEST(GameProgramLinkHandOffTest, APlayersLaterStartHandsOverItsLinkAndTheServerNeverListens) {
    Platform::Testing::ScopedRecordingLogHandler console;
    TempDirectory data;
    const auto socket = data.Path() / Game::Startup::DesktopIntegrationConfig().LinkSocketFileName;
    // Declared outside the block so that it outlives the running program, which keeps using it
    // through the options' pointer; the server below shares it.
    Platform::Engine::SteppedClock clock;
    {
        GameProgramOptions options;
        options.Arguments = {"korvo"};
        options.BatchMode = false;
        options.ContentDirectory = Platform::Testing::SourceRoot() / "content";
        options.PersistentDataDirectory = data.Path();
        options.Clock = &clock;
        GameProgram running(options);
        ASSERT_FALSE(running.HandedOff());
        EXPECT_TRUE(std::filesystem::exists(socket));
        RaisedLinks raised;
        raised.Connect();

        // The same options are used again, so the later program has the same data folder and
        // differs only in its arguments and clock.
        options.Arguments = {"korvo", "brightmantle://auth/signin/?code=7"};
        options.Clock = nullptr;
        GameProgram later(options);
        EXPECT_TRUE(later.HandedOff());
        // Returns at once with exit code 0, since a program that handed its links over has no
        // frames to run.
        EXPECT_EQ(later.Run(), 0);

        running.Engine().Step(1.0 / 60);
        EXPECT_THAT(raised.Links, ElementsAre("brightmantle://auth/signin/?code=7"));
    }
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the socket goes with the program";

    TempDirectory serverData;
    GameProgramOptions server;
    server.Arguments = {"korvo", "-batchmode"};
    server.ContentDirectory = Platform::Testing::SourceRoot() / "content";
    server.PersistentDataDirectory = serverData.Path();
    server.Clock = &clock;
    GameProgram program(server);
    // Neither file may appear: a server stays out of the hand-off altogether, so it does not even
    // take the lock.
    EXPECT_FALSE(std::filesystem::exists(serverData.Path() / "korvo-links.sock"));
    EXPECT_FALSE(std::filesystem::exists(serverData.Path() / "korvo-links.lock"));
}

// A new profile's first start: its folder does not exist yet, and the start listens in it
// without a word about the lock.
TEST(GameProgramLinkHandOffTest, ANewProfilesFirstStartListensInItsFreshFolderWithoutAWarning) {
    Platform::Testing::ScopedRecordingLogHandler console;
    TempDirectory data;
    const auto profile = data.Path() / "profiles" / "fresh";
    // Makes sure that the folder found later was made by the program's start and not by the test.
    ASSERT_FALSE(std::filesystem::exists(profile));
    Platform::Engine::SteppedClock clock;
    GameProgramOptions options;
    options.Arguments = {"korvo", "--profile", "fresh"};
    options.BatchMode = false;
    options.ContentDirectory = Platform::Testing::SourceRoot() / "content";
    options.PersistentDataDirectory = data.Path();
    options.Clock = &clock;
    GameProgram program(options);

    // The default values give the file names, which are looked for in the profile's own folder and
    // not in the data folder above it.
    const Game::Startup::DesktopIntegrationConfig config;
    EXPECT_TRUE(std::filesystem::exists(profile / config.LinkLockFileName));
    EXPECT_TRUE(std::filesystem::exists(profile / config.LinkSocketFileName)) << "it listens";
    // Entries of every type are searched, so a plain log line from the hand-off fails the test
    // just as a warning does.
    for (const auto& entry : console.Entries()) {
        EXPECT_THAT(entry.Message, ::testing::Not(HasSubstr("LinkHandOff"))) << "type " << static_cast<int>(entry.Type);
    }
}

}  // namespace
}  // namespace App
