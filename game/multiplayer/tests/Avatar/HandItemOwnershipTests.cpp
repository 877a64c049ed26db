#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "game/multiplayer/Avatar/ServerAvatarHandItemOwnership.h"
#include "game/multiplayer/api/testing/FakeServerStudentEconomy.h"
#include "game/multiplayer/tests/Avatar/AvatarLooks.h"
#include "game/multiplayer/tests/Avatar/AvatarSyncSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Log::LogType;
using Platform::Net::GameMode;

// A look session whose every peer has the server's hand-item ownership over one economy
// (Ada owns the gold sword), told of its session as the module's is. Ada and Ben join
// with their tickets, so the server knows their students.
class HandItemSession {
public:
    explicit HandItemSession(GameMode mode = GameMode::Server)
        : s(mode, 0,
            [this](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus, bool) {
                Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
                builder.RegisterInstance(Economy).As<IServerStudentEconomy>();
                builder.RegisterEntryPoint<ServerAvatarHandItemOwnership>().AsSelf();
            }) {
        Economy->Connected = {"student-ada", "student-ben"};
        Economy->Inventories["student-ada"] = {"gold-sword", "pet-pup"};
        Admission.Issue("ticket-ada", "", {"sub-ada", "student-ada", "user-ada", "player-ada"});
        Admission.Issue("ticket-ben", "", {"sub-ben", "student-ben", "user-ben", "player-ben"});
        s.Server().Runner().SetPlayerAdmission(&Admission);
        Ready(s.Server());
        if (mode == GameMode::Single) return;
        Ready(s.Join("ticket-ada"));
        Ready(s.Join("ticket-ben"));
    }

    ServerAvatarHandItemOwnership& Ownership(LookPeer& peer) {
        return *peer.Services->Resolve<ServerAvatarHandItemOwnership>();
    }
    bool Owned(const std::string& item, std::uint32_t character) {
        return Ownership(s.Server()).IsHandItemOwned(s.Server().Character(character), item);
    }
    // Ada's character with her look, applied on the server.
    std::uint32_t AdaWithLook() {
        const std::uint32_t ada = s.Spawn(s.Ada().Player());
        AvatarSyncSession::GiveLook(s.Ada(), ada, Look("Hair_Long_01"));
        s.GameReady(s.Ada());
        return ada;
    }
    // As the server's spawner does when the player leaves.
    void Despawn(std::uint32_t character) {
        s.Server().Runner().Despawn(s.Server().Object(character));
        s.Settle();
    }
    std::size_t AppliesAgain() const { return s.LinesWith(" again on "); }
    void Ready(LookPeer& peer) {
        peer.Services->Resolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(peer.Runner()));
    }

    std::shared_ptr<Game::Multiplayer::Testing::FakeServerStudentEconomy> Economy =
        std::make_shared<Game::Multiplayer::Testing::FakeServerStudentEconomy>();
    Platform::Net::Testing::FakePlayerAdmission Admission;
    AvatarSyncSession s;
};

// The server reads Ada's items once, at her character's spawn. While they are on their way
// nothing priced is hers; when they arrive her look is applied again and what she owns is
// hers, what she does not stays not. The clients decide nothing and read nothing.
TEST(ServerAvatarHandItemOwnership, AStudentsItemsArriveAfterTheLookAndApplyItAgain) {
    HandItemSession h;
    h.Economy->Hold = true;
    const std::uint32_t ada = h.AdaWithLook();

    EXPECT_TRUE(h.Ownership(h.s.Server()).DecidesHandItems());
    EXPECT_EQ(h.Economy->Calls, std::vector<std::string>{"Inventory student-ada"});
    ASSERT_EQ(h.s.Server().Reskin->Reskins.size(), 1u) << "the look arrived first";
    EXPECT_FALSE(h.Owned("gold-sword", ada)) << "not before the items arrived";

    h.Economy->Release();
    h.s.Settle();
    EXPECT_TRUE(h.Owned("gold-sword", ada));
    EXPECT_FALSE(h.Owned("iron-shield", ada));
    ASSERT_EQ(h.s.Server().Reskin->Reskins.size(), 2u);
    std::shared_ptr<Game::Avatar::WorldAvatar> avatar;
    ASSERT_TRUE(h.s.Server().Customization->TryGetCharacterAvatar(&h.s.Server().Character(ada), avatar));
    EXPECT_EQ(h.s.Server().Reskin->Reskins[1].Avatar, avatar);
    EXPECT_EQ(h.s.Server().Reskin->Reskins[1].Data, avatar->AvatarCustomizationData) << "the look it holds";
    EXPECT_EQ(h.AppliesAgain(), 1u);
    EXPECT_EQ(h.s.Lines(LogType::Log, "ServerAvatarHandItemOwnership: student student-ada owns 2 items"), 1u);

    // Ben's items are his own read; a second look of Ada's reads nothing again.
    const std::uint32_t ben = h.s.Spawn(h.s.Ben().Player());
    h.Economy->Release();
    h.s.Settle();
    h.s.EndCustomization(h.s.Ada(), ada, Look("Hair_Short_02"));
    EXPECT_EQ(h.Economy->Calls, (std::vector<std::string>{"Inventory student-ada", "Inventory student-ben"}));
    EXPECT_FALSE(h.Owned("gold-sword", ben));
    EXPECT_EQ(h.AppliesAgain(), 1u) << "Ben has no look yet to apply again";
    for (LookPeer* client : {&h.s.Ada(), &h.s.Ben()}) EXPECT_FALSE(h.Ownership(*client).DecidesHandItems());
}

// A read that fails leaves every priced item not owned, says why, and applies nothing
// again; the next spawn of the student's character tries again.
TEST(ServerAvatarHandItemOwnership, AFailedReadOwnsNothingAndIsLogged) {
    struct Case {
        const char* Name;
        std::function<void(HandItemSession&)> Break;
        std::string Warning;
    };
    const Case cases[] = {
        {"the services fail", [](HandItemSession& h) { h.Economy->Failure = "the database is locked"; },
         "ServerAvatarHandItemOwnership: the items of student student-ada could not be read (Unavailable: the "
         "database is locked); no priced hand item is carried"},
        {"the economy knows no such connected student", [](HandItemSession& h) { h.Economy->Connected.clear(); },
         "ServerAvatarHandItemOwnership: the items of student student-ada could not be read (NotConnected: "
         "student-ada is not connected); no priced hand item is carried"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HandItemSession h;
        c.Break(h);
        const std::uint32_t ada = h.AdaWithLook();
        EXPECT_FALSE(h.Owned("gold-sword", ada));
        EXPECT_EQ(h.s.Lines(LogType::Warning, c.Warning), 1u);
        EXPECT_EQ(h.s.Server().Reskin->Reskins.size(), 1u);
        EXPECT_EQ(h.AppliesAgain(), 0u);

        h.Despawn(ada);
        h.Economy->Failure.reset();
        h.Economy->Connected = {"student-ada"};
        const std::uint32_t again = h.s.Spawn(h.s.Ada().Player());
        EXPECT_TRUE(h.Owned("gold-sword", again));
        EXPECT_EQ(h.Economy->Calls.size(), 2u);
    }
}

// The character goes when its player leaves: the student's items go with it, a read still
// on its way is dropped (its answer owns and applies nothing), and a return reads anew.
TEST(ServerAvatarHandItemOwnership, ALeaverIsForgottenAndAReadUnderWayIsDropped) {
    HandItemSession h;
    const std::uint32_t ada = h.AdaWithLook();
    ASSERT_TRUE(h.Owned("gold-sword", ada));
    const Platform::Engine::ObjectHandle<Platform::Engine::GameObject> gone = &h.s.Server().Character(ada);
    h.Despawn(ada);
    if (const auto* left = gone.Get()) {
        EXPECT_FALSE(h.Ownership(h.s.Server()).IsHandItemOwned(*left, "gold-sword"));
    }

    h.Economy->Hold = true;
    const std::uint32_t back = h.AdaWithLook();
    const std::size_t reskins = h.s.Server().Reskin->Reskins.size();
    h.Despawn(back);
    h.Economy->Release();
    h.s.Settle();
    EXPECT_EQ(h.s.Server().Reskin->Reskins.size(), reskins) << "nothing applied for a character that went";
    EXPECT_EQ(h.AppliesAgain(), 0u);
    EXPECT_EQ(h.Economy->Calls, (std::vector<std::string>{"Inventory student-ada", "Inventory student-ada"}));

    h.Economy->Hold = false;
    const std::uint32_t third = h.s.Spawn(h.s.Ada().Player());
    EXPECT_TRUE(h.Owned("gold-sword", third));
    EXPECT_EQ(h.Economy->Calls.size(), 3u);
}

// A host decides for its clients but carries its own character's items as named, reading
// nothing for it, whenever it spawned; single player decides nothing.
TEST(ServerAvatarHandItemOwnership, AHostCarriesItsOwnAndSinglePlayerDecidesNothing) {
    {
        HandItemSession h(GameMode::Host);
        ASSERT_TRUE(h.s.IsHost());
        EXPECT_TRUE(h.Ownership(h.s.Server()).DecidesHandItems());
        const std::uint32_t own = h.s.Spawn(h.s.Server().Player());
        EXPECT_TRUE(h.Owned("gold-sword", own));
        EXPECT_TRUE(h.Economy->Calls.empty());
        const std::uint32_t ada = h.s.Spawn(h.s.Ada().Player());
        EXPECT_TRUE(h.Owned("gold-sword", ada));
        EXPECT_FALSE(h.Owned("gold-sword", h.s.Spawn(h.s.Ben().Player())));
        EXPECT_EQ(h.Economy->Calls, (std::vector<std::string>{"Inventory student-ada", "Inventory student-ben"}));

        // A new session forgets the last one's characters; the host's own, spawned before
        // its session was told ready, still carries its items.
        h.Ready(h.s.Server());
        EXPECT_TRUE(h.Owned("gold-sword", own));
        EXPECT_FALSE(h.Owned("gold-sword", ada));
    }
    HandItemSession single(GameMode::Single);
    EXPECT_FALSE(single.Ownership(single.s.Server()).DecidesHandItems());
    single.s.Spawn(single.s.Server().Player());
    EXPECT_TRUE(single.Economy->Calls.empty());
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
