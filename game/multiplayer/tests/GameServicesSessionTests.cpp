/*
 * Runs real network runners against embedded game services to check how a session is found and who
 * may enter it. The server lists its session through its locator, a client looks the name up
 * through a locator over its own backend, and the ticket it sends is redeemed by the server's
 * admission. The backends share one database folder, which is how one sees what another wrote.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/multiplayer/tests/GameServicesSessionFixture.h"

namespace Game::Multiplayer {
namespace {

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::SessionShutdownReason;
using Platform::Net::StartGameArgs;
using Platform::Net::StartGameResult;

class GameServicesSession : public Tests::GameServicesSessionFixture {
protected:
    GameServicesSession() : GameServicesSessionFixture("mm-match-1") {}
};

TEST_F(GameServicesSession, APlayerFindsTheSessionByNameAndItsTicketAdmitsItOnceWithItsIdentity) {
    NetworkRunner& server = NewRunner();
    const StartGameResult started = StartServer(server);
    ASSERT_TRUE(started.Ok) << started.ErrorMessage;

    auto ada = SignedIn("ada");
    GameServicesSessionLocator adaLocator(ada);
    const std::string ticket = Await(ada->IssueJoinTicketAsync(SessionName, {}));
    NetworkRunner& client = NewRunner();
    const StartGameResult joined = Join(client, adaLocator, ticket);
    ASSERT_TRUE(joined.Ok) << joined.ErrorMessage;
    // The identity is read only once the server counts the player, so that there is a front player
    // to ask about.
    ASSERT_TRUE(Engine.PumpUntil([&] { return server.ActivePlayers().size() == 1; }));
    const auto identity = server.GetPlayerIdentity(server.ActivePlayers().front());
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->Subject, "sub-ada");
    EXPECT_EQ(identity->StudentId, "student-ada");
    EXPECT_EQ(identity->UserId, "user-ada");
    EXPECT_FALSE(identity->PlayerId.empty());

    // A fresh runner reuses the spent ticket while the session still runs, so the refusal comes
    // from the ticket and not from a missing session.
    NetworkRunner& replay = NewRunner();
    const StartGameResult replayed = Join(replay, adaLocator, ticket);
    EXPECT_FALSE(replayed.Ok);
    EXPECT_EQ(replayed.ShutdownReason, SessionShutdownReason::InvalidAuthentication) << "a ticket is used once";
}

TEST_F(GameServicesSession, ASecondServerOfTheNameAndAnUnknownNameAreRefusedWithTheirReasons) {
    NetworkRunner& server = NewRunner();
    ASSERT_TRUE(StartServer(server).Ok);

    auto otherServices = MakeServices();
    Await(otherServices->InitializeAsync({"local", "Server"}, {}));
    GameServicesSessionLocator otherLocator(otherServices);
    NetworkRunner& second = NewRunner();
    // Its own backend reads the same database, so it meets the first server's listing under the
    // same name.
    second.SetSessionLocator(&otherLocator);
    const StartGameResult refused = Await(second.Start(Args(GameMode::Server)));
    EXPECT_EQ(refused.ShutdownReason, SessionShutdownReason::ServerInRoom) << refused.ErrorMessage;

    auto ada = SignedIn("ada");
    GameServicesSessionLocator adaLocator(ada);
    NetworkRunner& client = NewRunner();
    client.SetSessionLocator(&adaLocator);
    // The arguments are built here because the fixture's Join always asks for the fixture's
    // session name.
    StartGameArgs args = Args(GameMode::Client);
    args.SessionName = "mm-no-such-match";
    const StartGameResult missing = Await(client.Start(std::move(args)));
    EXPECT_EQ(missing.ShutdownReason, SessionShutdownReason::GameNotFound) << missing.ErrorMessage;
}

}  // namespace
}  // namespace Game::Multiplayer
