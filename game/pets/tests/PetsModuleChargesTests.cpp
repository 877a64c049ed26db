#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/testing/FakeServerStudentEconomy.h"
#include "game/pets/ServerStudentPetCharges.h"
#include "game/pets/Spawning/PetsModuleLifetimeScope.h"
#include "game/pets/api/PetShopItem.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Pets {
namespace {

using Platform::Net::GameMode;
using Platform::Net::PlayerRef;

// The pet module's container as a shared world's program builds it (with the server's
// economy, which the multiplayer module brings) or as single player does (without), and a
// session on the in-process network that Ada joins with her ticket.
struct PetScope {
    explicit PetScope(bool serverEconomy) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Multiplayer::NetworkRunnerReadyEventArgs>(builder, bus);
        if (serverEconomy) builder.RegisterInstance(economy).As<Game::Multiplayer::IServerStudentEconomy>();
        PetsModuleLifetimeScope::Configure(builder, bus, nullptr, nullptr);
        container = builder.Build();
        economy->Connected = {"student-ada"};
        economy->Inventories["student-ada"] = {"pet-pup"};
        item->Id = "pet-pup";
    }
    ~PetScope() { container->Dispose(); }

    // A server (or host) that admits Ada by her ticket, told to the module as ready.
    PlayerRef StartWithAda(GameMode mode) {
        admission.Issue("ticket-ada", "", {"sub-ada", "student-ada", "user-ada", "player-ada"});
        auto& server = session.StartServer(
            4, mode, [this](Platform::Net::NetworkRunner& started) { started.SetPlayerAdmission(&admission); });
        runner = server.Runner.get();
        container->Resolve<Platform::Bus::IPublisher<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()->Publish(
            Game::Multiplayer::NetworkRunnerReadyEventArgs(*runner));
        auto& client = session.AddPeer();
        auto args = session.Args(client, GameMode::Client, runner->Port());
        const std::string ticket = "ticket-ada";
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        EXPECT_TRUE(session.Start(client, std::move(args)).Ok);
        const PlayerRef ada = client.Runner->LocalPlayer();
        EXPECT_TRUE(session.Until([&] { return runner->GetPlayerIdentity(ada).has_value(); }));
        return ada;
    }
    Base::Results::APIResponse<bool> Holds(IPetServerCharges& charges, PlayerRef player) {
        auto asking = charges.HoldsItemAsync(player, item, {});
        EXPECT_TRUE(session.Until([&] { return asking.IsCompleted(); }));
        return asking.GetResult();
    }

    Platform::Net::Testing::FakePlayerAdmission admission;  // outlives the session's runners
    Platform::Net::Tests::NetSession session;
    Platform::Net::NetworkRunner* runner = nullptr;
    std::shared_ptr<Game::Multiplayer::Testing::FakeServerStudentEconomy> economy =
        std::make_shared<Game::Multiplayer::Testing::FakeServerStudentEconomy>();
    std::shared_ptr<PetShopItem> item = std::make_shared<PetShopItem>();
    std::shared_ptr<Platform::Di::Container> container;
};

// With a server economy the pets are handed the server's charges, one for the run, whose
// student is the one the running session admitted for the player; before a session, and
// for a player it knows no student of, nothing is asked of the economy.
TEST(PetsModuleCharges, AServersScopeChargesTheStudentTheSessionAdmitted) {
    for (const GameMode mode : {GameMode::Server, GameMode::Host}) {
        SCOPED_TRACE(mode == GameMode::Server ? "a dedicated server" : "a host");
        PetScope scope(true);
        const auto charges = scope.container->TryResolve<IPetServerCharges>();
        ASSERT_NE(std::dynamic_pointer_cast<ServerStudentPetCharges>(charges), nullptr);
        EXPECT_EQ(scope.container->TryResolve<IPetServerCharges>(), charges);
        EXPECT_FALSE(scope.Holds(*charges, PlayerRef::FromEncoded(1)).Success()) << "no session yet";

        const PlayerRef ada = scope.StartWithAda(mode);
        const auto held = scope.Holds(*charges, ada);
        ASSERT_TRUE(held.Success()) << held.Error().value_or("");
        EXPECT_TRUE(held.Data());
        const PlayerRef stranger = PlayerRef::FromEncoded(ada.RawEncoded + 7);
        EXPECT_FALSE(scope.Holds(*charges, stranger).Success());
        EXPECT_EQ(scope.economy->Calls, std::vector<std::string>{"Inventory student-ada"});
    }
}

// Single player has no server economy: the pets get no server charges and spend the
// local player's own, as before.
TEST(PetsModuleCharges, SinglePlayerHasNoServerCharges) {
    PetScope scope(false);
    EXPECT_EQ(scope.container->TryResolve<IPetServerCharges>(), nullptr);
}

}  // namespace
}  // namespace Game::Pets
