#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/LayerClient.h"
#include "tests/SharedWorldFixture.h"

namespace App::Testing {

// The shared world with a modified client: a client of the network layer in the test's own
// process, holding Ben's valid join ticket, which writes past its own runner's checks. Its
// session runs on this process's frames, so every wait after the join is its own.
class ModifiedClientFixture : public SharedWorldFixture {
protected:
    // The dedicated server, its session listed: the lobby its log names.
    void StartServerForClient() {
        server = &StartServer(4);
        ASSERT_TRUE(WaitForLine(*server, "Ok: true")) << Describe();
        lobby = LayerClient::LobbyIn(server->Log());
        ASSERT_FALSE(lobby.empty()) << Describe();
    }

    // Ben signs in, is issued a join ticket of the session as the game's client is, and
    // joins with it.
    void JoinBen() {
        ben = std::make_unique<LayerClient>(
            *standin, data.Path(), content.Path(),
            [this](const std::function<bool()>& done) { return WaitUntil(done, std::chrono::seconds(30)); });
        ASSERT_TRUE(ben->SignIn(BenAccount().Email));
        const std::string ticket = ben->IssueTicket(SessionName);
        ASSERT_FALSE(ticket.empty());
        const auto joined = ben->Join(SessionName, lobby, ticket);
        ASSERT_TRUE(joined.Ok) << joined.ErrorMessage << "\n" << Describe();
    }

    SharedWorldProgram* server = nullptr;
    std::string lobby;
    std::unique_ptr<LayerClient> ben;
};

}  // namespace App::Testing
