#pragma once

#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/Fall.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Character/NetworkCharacterAbilitySyncer.h"
#include "game/multiplayer/Character/NetworkCharacterAbilityUpdater.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Tests {

// An ability that notes what happens to it ("started", "stopped", "late"), hands out the
// start data it is given and keeps what it takes; it may be told it may not start, and to
// fail its late step.
class NotedAbility final : public Platform::Character::Ability {
public:
    explicit NotedAbility(std::string name) : _name(std::move(name)) {}
    std::string_view GetTypeName() const override { return _name; }
    bool CanStartAbility() const override {
        ++Asked;
        return MayStart;
    }
    Platform::Character::AbilityStartData GetNetworkStartData() const override { return Hands; }
    void SetNetworkStartData(const Platform::Character::AbilityStartData& data) override { Took.push_back(data); }
    void LateUpdate() override {
        ++LateSteps;
        if (FailLate) throw std::runtime_error("late step failed");
    }

    bool MayStart = true;
    bool FailLate = false;
    mutable int Asked = 0;
    int Starts = 0;
    int LateSteps = 0;
    Platform::Character::AbilityStartData Hands;
    std::vector<Platform::Character::AbilityStartData> Took;

protected:
    void AbilityStarted() override { ++Starts; }

private:
    std::string _name;
};

// One peer's copy of a character: its parts and abilities, the same on every peer.
struct CharacterCopy {
    Platform::Engine::GameObject* Object = nullptr;
    Platform::Character::CharacterLocomotion* Locomotion = nullptr;
    NetworkCharacterAbilitySyncer* Syncer = nullptr;
    Platform::Character::Fall* Fall = nullptr;  // ability 0
    NotedAbility* Aim = nullptr;                // ability 1
    NotedAbility* Guard = nullptr;              // ability 2
    NotedAbility* Equip = nullptr;              // item ability 0
};

// A dedicated server and the clients Ada and Ben on the in-process loopback network and the
// engine's stepped clock; each peer's character copies carry the locomotion with the
// abilities above, the authority info, the ability syncer and the updater. There is no physics
// world: nothing falls, every copy stands.
class AbilitySession : public ::testing::Test {
protected:
    static constexpr const char* CharacterType = "TestCharacter";

    AbilitySession() {
        Session.Engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
        _scene = &Session.Engine.Get().Scenes().LoadScene("World");
        Platform::Di::ContainerBuilder builder;
        _services = builder.Build();
        Server = &AddPeer(Platform::Net::GameMode::Server);
        Ada = &AddPeer(Platform::Net::GameMode::Client);
        Ben = &AddPeer(Platform::Net::GameMode::Client);
        EXPECT_TRUE(Session.Until([this] { return Server->Runner->ActivePlayers().size() == 2; }));
    }
    ~AbilitySession() override {
        Session.Peers.clear();
        _services->Dispose();
    }

    // The server spawns the player's character and waits until every peer has its copy.
    std::uint32_t SpawnCharacter(Platform::Net::PlayerRef owner) {
        auto spawning = Server->Runner->Spawn(CharacterType, owner);
        EXPECT_TRUE(Session.Until([&] { return spawning.IsCompleted(); }));
        Platform::Net::NetworkObject* object = spawning.GetResult();
        Server->Runner->SetPlayerObject(owner, object);
        // Every player holds every character, wherever it is: interest is not tested here.
        for (Platform::Net::PlayerRef player : Server->Runner->ActivePlayers())
            Server->Runner->SetPlayerAlwaysInterested(player, *object, true);
        const std::uint32_t id = object->Id();
        EXPECT_TRUE(Session.Until([&] {
            for (const auto& peer : Session.Peers) {
                const auto* copy = peer->Runner->FindObject(id);
                if (!copy || !copy->IsSpawned()) return false;
            }
            return true;
        }));
        Session.Frames(3);
        return id;
    }
    CharacterCopy& Copy(Platform::Net::Tests::Peer& peer, std::uint32_t id) { return _copies.at({&peer, id}); }
    Platform::Net::NetworkObject& Object(Platform::Net::Tests::Peer& peer, std::uint32_t id) {
        return *peer.Runner->FindObject(id);
    }
    // As a character that settled on the owner's peer makes it do.
    static void EnteredRoom(Platform::Net::PlayerRef player, Platform::Engine::GameObject* character) {
        Platform::Character::CharacterEvents::Global().Execute<Platform::Net::PlayerRef, Platform::Engine::GameObject*>(
            "OnPlayerEnteredRoom", player, character);
    }
    // The replay lines of the syncer naming the operation on the owner's player, whatever
    // their tick: one per peer that replayed it.
    std::size_t Replays(const std::string& operation, const Platform::Net::Tests::Peer& owner) const {
        const std::string tail =
            " replays " + operation + " on Player:" + std::to_string(owner.Runner->LocalPlayer().RawEncoded);
        const std::regex line("NetworkCharacterAbilitySyncer: tick [0-9]+ replays .*");
        std::size_t count = 0;
        for (const auto& entry : Log.Lines(Platform::Log::LogType::Log)) {
            const std::string& text = entry.Message;
            if (std::regex_match(text, line) && text.size() > tail.size() &&
                text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                ++count;
        }
        return count;
    }
    std::size_t Warnings(std::string_view text) const { return Log.Count(Platform::Log::LogType::Warning, text); }

    Platform::Testing::ScopedRecordingLogHandler Log;  // outlives the engine's teardown
    Platform::Net::Tests::NetSession Session;
    Platform::Net::Tests::Peer* Server = nullptr;
    Platform::Net::Tests::Peer* Ada = nullptr;
    Platform::Net::Tests::Peer* Ben = nullptr;

private:
    Platform::Net::Tests::Peer& AddPeer(Platform::Net::GameMode mode) {
        auto provider = std::make_unique<Platform::Net::Tests::TestProvider>();
        Platform::Net::Tests::TestProvider* made = provider.get();
        _providers.push_back(std::move(provider));
        Platform::Net::Tests::Peer& peer = Session.AddPeer([made](Platform::Net::NetworkRunner& runner) {
            Platform::Net::NetworkObjectTypeInfo type;
            type.Name = CharacterType;
            type.InterestManaged = true;
            type.Calls = NetworkCharacterAbilitySyncer::NetworkCalls();
            runner.RegisterObjectType(type);
            runner.SetObjectProvider(made);
        });
        made->OnAcquired = [this, &peer](Platform::Net::NetworkObject& object) { MakeCopy(peer, object); };
        const std::uint16_t port = mode == Platform::Net::GameMode::Server ? 0 : Server->Runner->Port();
        const auto started = Session.Start(peer, Session.Args(peer, mode, port));
        EXPECT_TRUE(started.Ok) << started.ErrorMessage;
        return peer;
    }

    void MakeCopy(Platform::Net::Tests::Peer& peer, Platform::Net::NetworkObject& object) {
        CharacterCopy copy;
        copy.Object = &_scene->CreateGameObject("Character " + std::to_string(object.Id()));
        copy.Object->AddComponent<NetworkObjectComponent>()->Bind(object);
        auto* authority = copy.Object->AddComponent<NetworkCharacterAuthorityInfo>();
        copy.Locomotion = copy.Object->AddComponent<Platform::Character::CharacterLocomotion>();
        copy.Fall = &copy.Locomotion->AddAbility<Platform::Character::Fall>();
        copy.Aim = &copy.Locomotion->AddAbility<NotedAbility>("Aim");
        copy.Guard = &copy.Locomotion->AddAbility<NotedAbility>("Guard");
        copy.Equip = &copy.Locomotion->AddItemAbility<NotedAbility>("Equip");
        copy.Syncer = copy.Object->AddComponent<NetworkCharacterAbilitySyncer>();
        auto* updater = copy.Object->AddComponent<NetworkCharacterAbilityUpdater>();
        authority->Construct(*_services);
        copy.Syncer->Construct(*_services);
        updater->Construct(*_services);
        _copies[{&peer, object.Id()}] = copy;
    }

    Platform::Engine::Scene* _scene = nullptr;
    std::shared_ptr<Platform::Di::Container> _services;
    std::vector<std::unique_ptr<Platform::Net::Tests::TestProvider>> _providers;
    std::map<std::pair<Platform::Net::Tests::Peer*, std::uint32_t>, CharacterCopy> _copies;
};

}  // namespace Game::Multiplayer::Tests
