/*
 * Starts servers and clients that share one fake directory, and checks what a server publishes
 * there, how a client finds it by name and lobby, and how a refused or failed lookup ends a start.
 * LocatedSession attaches the directory to a runner before starting it, since the start itself
 * consults it. The tests then compare the directory's recorded calls and listings with the
 * runners' state.
 */
#include <gtest/gtest.h>

#include "NetSession.h"
#include "Platform/Net/Testing/FakeSessionLocator.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;
using Platform::Net::Testing::FakeSessionLocator;

const std::string Lobby = "korvo-1.0.0";

// Servers and clients of one test finding each other through one directory.
struct LocatedSession {
    StartGameResult StartServer(Peer& server, const std::string& name, int maxPlayers = 4) {
        server.Runner->SetSessionLocator(&Locator);
        StartGameArgs args = Session.Args(server, GameMode::Server, 0, maxPlayers);
        args.SessionName = name;
        args.LobbyName = Lobby;
        return Session.Start(server, std::move(args));
    }
    // By name alone: no address, no port.
    StartGameResult Join(Peer& client, const std::string& name, const std::string& lobby = Lobby) {
        client.Runner->SetSessionLocator(&Locator);
        StartGameArgs args = Session.Args(client, GameMode::Client);
        // With the address emptied, the directory has to supply where to connect.
        args.Address.clear();
        args.SessionName = name;
        args.LobbyName = lobby;
        return Session.Start(client, std::move(args));
    }

    // Declared before Session and so destroyed after it, because the runners hold a pointer to it.
    FakeSessionLocator Locator;
    NetSession Session;
};

TEST(SessionLocatorTests, AServerListsItsSessionAsItsPlayersChangeAndWithdrawsItAtTheEnd) {
    LocatedSession located;
    Peer& server = located.Session.AddPeer();
    ASSERT_TRUE(located.StartServer(server, "mm-1").Ok);
    Peer& client = located.Session.AddPeer();
    const StartGameResult joined = located.Join(client, "mm-1");
    ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
    ASSERT_TRUE(located.Session.Until([&] { return client.Runner->LocalPlayer().IsRealPlayer(); }));

    client.Runner->Shutdown();
    // Waits until the server has seen the player leave; shutting it down earlier could skip the
    // second "0/4" listing.
    ASSERT_TRUE(located.Session.Until([&] { return server.Runner->ActivePlayers().empty(); }));
    server.Runner->Shutdown();
    located.Session.Frames(1);

    // Players are counted against the maximum of 4: the listing starts empty, goes to 1/4 with the
    // client and back to 0/4, and is then withdrawn once.
    EXPECT_EQ(located.Locator.Calls,
              (Lines{"publish mm-1 0/4", "publish mm-1 1/4", "publish mm-1 0/4", "withdraw mm-1"}));
    EXPECT_TRUE(located.Locator.Listings.empty());
}

// A start that the directory refuses answers with its reason and raises no shutdown
// call-back; the session that has the name runs on.
TEST(SessionLocatorTests, AnUnknownNameAndATakenOneRefuseTheStartWithTheirReasons) {
    LocatedSession located;
    Peer& first = located.Session.AddPeer();
    ASSERT_TRUE(located.StartServer(first, "mm-1").Ok);

    const struct {
        const char* Name;
        std::function<StartGameResult(Peer&)> Start;
        SessionShutdownReason Reason;
    } cases[] = {
        {"an unknown name", [&](Peer& p) { return located.Join(p, "mm-2"); }, SessionShutdownReason::GameNotFound},
        {"another lobby", [&](Peer& p) { return located.Join(p, "mm-1", "korvo-0.9.0"); },
         SessionShutdownReason::GameNotFound},
        {"a second server of the name", [&](Peer& p) { return located.StartServer(p, "mm-1"); },
         SessionShutdownReason::ServerInRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new peer per case, so its callback lines can only come from this start. The reference
        // to the first server is used again below and must stay valid as peers are added.
        Peer& peer = located.Session.AddPeer();
        const StartGameResult result = c.Start(peer);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.ShutdownReason, c.Reason) << result.ErrorMessage;
        EXPECT_FALSE(peer.Runner->IsRunning());
        // Gives a delayed call-back the chance to show up before the lines are checked.
        located.Session.Frames(2);
        EXPECT_EQ(peer.Callbacks.Lines, Lines{}) << "no shutdown call-back for a start that failed";
    }
    EXPECT_TRUE(first.Runner->IsRunning());
    // The listing still carries the first server's port, so the refused second server did not
    // overwrite it.
    EXPECT_EQ(located.Locator.Listings.at("mm-1").Port, first.Runner->Port());
}

TEST(SessionLocatorTests, ADirectoryThatCannotBeReachedFailsTheStartWithItsMessage) {
    LocatedSession located;
    // Makes the directory fail with this text, which differs from answering that a name is
    // unknown: the reason is Error, not GameNotFound.
    located.Locator.Failure = "the database is locked";
    Peer& server = located.Session.AddPeer();
    const StartGameResult result = located.StartServer(server, "mm-1");
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ShutdownReason, SessionShutdownReason::Error);
    // Searches within the message, so the runner may put its own words around the directory's
    // text.
    EXPECT_NE(result.ErrorMessage.find("the database is locked"), std::string::npos) << result.ErrorMessage;
    EXPECT_FALSE(server.Runner->IsRunning());
}

}  // namespace
}  // namespace Platform::Net::Tests
