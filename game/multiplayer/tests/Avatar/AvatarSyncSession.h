#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"
#include "game/avatar/api/testing/FakeAvatarCustomizationService.h"
#include "game/avatar/api/testing/FakeAvatarReskinService.h"
#include "game/multiplayer/Avatar/PlayerAvatarCustomizationSyncer.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/api/Avatar/AvatarPayload.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

using Game::Profile::AvatarCustomizationData;

// One peer of a look session: its runner, its container with the avatar fakes and the two
// brokers the syncer listens on, and its copies of the characters.
struct LookPeer {
    Platform::Net::Tests::Peer* LayerPeer = nullptr;
    Platform::Net::Tests::TestProvider Provider;
    std::shared_ptr<Platform::Di::Container> Services;
    std::shared_ptr<Game::Avatar::Testing::FakeAvatarCustomizationService> Customization =
        std::make_shared<Game::Avatar::Testing::FakeAvatarCustomizationService>();
    std::shared_ptr<Game::Avatar::Testing::FakeAvatarReskinService> Reskin =
        std::make_shared<Game::Avatar::Testing::FakeAvatarReskinService>();
    std::map<std::uint32_t, Platform::Engine::GameObject*> Characters;

    Platform::Net::NetworkRunner& Runner() const { return *LayerPeer->Runner; }
    Platform::Net::PlayerRef Player() const { return Runner().LocalPlayer(); }
    Platform::Engine::GameObject& Character(std::uint32_t id) const { return *Characters.at(id); }
    PlayerAvatarCustomizationSyncer& Syncer(std::uint32_t id) const {
        return *Character(id).GetComponent<PlayerAvatarCustomizationSyncer>();
    }
    Platform::Net::NetworkObject& Object(std::uint32_t id) const { return *Runner().FindObject(id); }
    // The records this peer's reskin was given, in order.
    std::vector<AvatarCustomizationData> Applied() const {
        std::vector<AvatarCustomizationData> records;
        for (const auto& reskin : Reskin->Reskins) records.push_back(*reskin.Data);
        return records;
    }
};

// A server (dedicated, host or single player) and clients on the in-process loopback
// network and the engine's stepped clock. Every character is of the shipped player type;
// each copy carries the authority info and the look syncer, constructed from its peer's
// container. Every player holds every character: interest is not what is tested here.
class AvatarSyncSession {
public:
    // Short, so that a table of refusals steps past it between its cases.
    static constexpr double RefusalLogIntervalSeconds = 0.2;

    // Registers more of a peer's services; the first peer is the server.
    using ExtraServices =
        std::function<void(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&, bool server)>;

    explicit AvatarSyncSession(Platform::Net::GameMode mode = Platform::Net::GameMode::Server, int clients = 2,
                               ExtraServices extraServices = {})
        : _extraServices(std::move(extraServices)) {
        Session.Settings.RefusalLogIntervalSeconds = RefusalLogIntervalSeconds;
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        _scene = &Session.Engine.Get().Scenes().LoadScene("World");
        LookPeer& server = AddPeer();
        const auto started = Session.Start(*server.LayerPeer, Session.Args(*server.LayerPeer, mode));
        EXPECT_TRUE(started.Ok) << started.ErrorMessage;
        for (int i = 0; i < clients; ++i) Join();
    }
    ~AvatarSyncSession() {
        Session.Peers.clear();
        for (auto& peer : Peers) peer->Services->Dispose();
    }

    bool IsHost() const { return Peers[0]->Runner().Mode() == Platform::Net::GameMode::Host; }
    LookPeer& Server() { return *Peers[0]; }
    LookPeer& Ada() { return *Peers[1]; }
    LookPeer& Ben() { return *Peers[2]; }

    // A client that joins the running session, with the join ticket when given; it holds
    // every character already there.
    LookPeer& Join(const std::string& ticket = {}) {
        LookPeer& client = AddPeer();
        auto args = Session.Args(*client.LayerPeer, Platform::Net::GameMode::Client, Server().Runner().Port());
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        const auto joined = Session.Start(*client.LayerPeer, std::move(args));
        EXPECT_TRUE(joined.Ok) << joined.ErrorMessage;
        EXPECT_TRUE(Session.Until(
            [this] { return Server().Runner().ActivePlayers().size() >= Peers.size() - (IsHost() ? 0 : 1); }));
        for (std::uint32_t id : _spawned) {
            if (auto* object = Server().Runner().FindObject(id))
                Server().Runner().SetPlayerAlwaysInterested(client.Player(), *object, true);
        }
        Session.Frames(5);
        return client;
    }

    // The server spawns the player's character; every peer has its copy before this returns.
    std::uint32_t Spawn(Platform::Net::PlayerRef owner) {
        auto spawning = Server().Runner().Spawn(MultiplayerSpawnContent::PlayerTypeName, owner);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        Server().Runner().SetPlayerObject(owner, object);
        for (Platform::Net::PlayerRef player : Server().Runner().ActivePlayers())
            Server().Runner().SetPlayerAlwaysInterested(player, *object, true);
        const std::uint32_t id = object->Id();
        _spawned.push_back(id);
        EXPECT_TRUE(Session.Until([&] {
            for (auto& peer : Peers) {
                const auto* copy = peer->Runner().FindObject(id);
                if (!copy || !copy->IsSpawned()) return false;
            }
            return true;
        }));
        Session.Frames(3);
        return id;
    }

    // The owner's record of its own character, as its load left it.
    static void GiveLook(LookPeer& owner, std::uint32_t id, AvatarCustomizationData record) {
        owner.Customization->GetOrCreateCharacterAvatar(
            &owner.Character(id), std::make_shared<AvatarCustomizationData>(std::move(record)), true);
    }
    // The peer's game becomes ready.
    void GameReady(LookPeer& peer) {
        auto publisher =
            peer.Services->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>();
        auto publishing = publisher->PublishAsync(Game::Startup::GameReadyEventArgs("student"));
        EXPECT_TRUE(Session.Until([&] { return publishing.IsCompleted(); }));
        Settle();
    }
    // A customisation of the character ends on the peer (saved or cancelled: the event is
    // the same), the avatar holding `record`.
    void EndCustomization(LookPeer& peer, std::uint32_t id, AvatarCustomizationData record) {
        std::shared_ptr<Game::Avatar::WorldAvatar> avatar;
        peer.Customization->TryGetCharacterAvatar(&peer.Character(id), avatar);
        ASSERT_TRUE(avatar);
        auto before = avatar->AvatarCustomizationData;
        avatar->AvatarCustomizationData = std::make_shared<AvatarCustomizationData>(std::move(record));
        peer.Services->Resolve<Platform::Bus::IPublisher<Game::Avatar::AvatarCustomizationStateChangeEventArgs>>()
            ->Publish(Game::Avatar::AvatarCustomizationEndEventArgs(avatar, before));
        Settle();
    }
    // A peer sends the call with these arguments itself, past the syncer's own checks; a
    // few frames bring it to the server and whatever it changed to the others, well within
    // the refusal log's interval.
    void Forge(LookPeer& sender, std::uint32_t id, const char* call, std::span<const std::uint8_t> payload,
               Platform::Net::PlayerRef target = {}) {
        const auto args = PlayerAvatarCustomizationSyncer::EncodeArguments(payload);
        const auto sent = sender.Runner().Rpc(sender.Object(id), call, args, target);
        EXPECT_EQ(sent, Platform::Net::SendResult::Sent) << call;
        Settle(4);
    }

    // What the server keeps for the character: its valid bytes.
    std::vector<std::uint8_t> Stored(std::uint32_t id) {
        Platform::Net::NetworkObject& object = Server().Object(id);
        const auto length =
            Platform::Net::NetworkProperty<std::int32_t>(object, PlayerAvatarCustomizationSyncer::LengthProperty).Get();
        auto data = Platform::Net::NetworkProperty<std::vector<std::uint8_t>>(
                        object, PlayerAvatarCustomizationSyncer::DataProperty)
                        .Get();
        data.resize(static_cast<std::size_t>(std::max(length, 0)));
        return data;
    }

    void Settle(int frames = 10) { Session.Frames(frames); }
    // Past the refusal log's interval: the next refusal of a kind is logged again.
    void PastRefusalInterval() { Session.Frames(static_cast<int>(RefusalLogIntervalSeconds / 0.02) + 2); }

    static std::string PlayerName(Platform::Net::PlayerRef player) {
        return "Player:" + std::to_string(player.RawEncoded);
    }
    std::size_t Lines(Platform::Log::LogType type, std::string_view text) const { return Log.Count(type, text); }
    std::size_t LinesWith(std::string_view part) const {
        std::size_t count = 0;
        for (const auto& entry : Log.Lines())
            if (entry.Message.find(part) != std::string::npos) ++count;
        return count;
    }
    // The apply lines naming the owner, on every peer together.
    std::size_t Applies(Platform::Net::PlayerRef owner) const {
        std::size_t count = 0;
        const std::string tail = " on " + PlayerName(owner);
        for (const auto& entry : Log.Lines(Platform::Log::LogType::Log)) {
            const std::string& text = entry.Message;
            if (text.rfind("AvatarSync: applies look ", 0) == 0 && text.size() > tail.size() &&
                text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                ++count;
        }
        return count;
    }

    Platform::Testing::ScopedRecordingLogHandler Log;  // outlives the engine's teardown
    Platform::Net::Tests::NetSession Session;
    std::vector<std::unique_ptr<LookPeer>> Peers;
    std::shared_ptr<Game::Avatar::AvatarCustomizationConfig> Config =
        std::make_shared<Game::Avatar::AvatarCustomizationConfig>();

private:
    LookPeer& AddPeer() {
        Peers.push_back(std::make_unique<LookPeer>());
        LookPeer& peer = *Peers.back();
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Avatar::AvatarCustomizationStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(peer.Customization).As<Game::Avatar::IAvatarCustomizationService>();
        builder.RegisterInstance(peer.Reskin).As<Game::Avatar::IAvatarReskinService>();
        builder.RegisterInstance(Config);
        if (_extraServices) _extraServices(builder, bus, Peers.size() == 1);
        peer.Services = builder.Build();
        peer.LayerPeer = &Session.AddPeer([&peer](Platform::Net::NetworkRunner& runner) {
            runner.RegisterObjectType(MultiplayerSpawnContent::PlayerTypeInfo());
            runner.SetObjectProvider(&peer.Provider);
        });
        peer.Provider.OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) { MakeCopy(peer, object); };
        return peer;
    }

    // What the player template carries of these parts, in its order.
    void MakeCopy(LookPeer& peer, Platform::Net::NetworkObject& object) {
        auto& character = _scene->CreateGameObject("Character " + std::to_string(object.Id()));
        character.AddComponent<NetworkObjectComponent>()->Bind(object);
        auto* authority = character.AddComponent<NetworkCharacterAuthorityInfo>();
        auto* syncer = character.AddComponent<PlayerAvatarCustomizationSyncer>();
        authority->Construct(*peer.Services);
        syncer->Construct(*peer.Services);
        peer.Characters[object.Id()] = &character;
    }

    ExtraServices _extraServices;
    Platform::Engine::Scene* _scene = nullptr;
    std::vector<std::uint32_t> _spawned;
};

}  // namespace Game::Multiplayer::Tests
