/*
 * Keeps one replicated GameServerInfo up to date on the server and turns its arrival or change
 * into a bus event. The server reads the whole value, alters its fields and sets it back. Readers
 * get an empty value until the object has spawned.
 */
#include "game/multiplayer/Gameplay/ServerInfoSyncer.h"

#include "Platform/Engine/Application.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

void ServerInfoSyncer::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    type.Properties.push_back({PropertyName, 0});
}

void ServerInfoSyncer::OnConstruct() {
    _publisher = Resolver().Resolve<Platform::Bus::IPublisher<ServerInfoChangeEventArgs>>();
}

GameServerInfo ServerInfoSyncer::ServerClientInfo() const {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return {};
    return Platform::Net::NetworkProperty<GameServerInfo>(*object, PropertyName).Get();
}

void ServerInfoSyncer::UpdateServerInfo() {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    if (!runner.IsRunning() || !runner.IsServer()) return;
    Platform::Net::NetworkProperty<GameServerInfo> property(*object, PropertyName);
    // Starting from the current value keeps fields not set below, such as ServerId outside host
    // mode.
    GameServerInfo info = property.Get();
    // Compared as it travels: the version cut to its capacity.
    const std::string version = Platform::Net::TruncateToCodePoints(
        clientVersion.empty() ? Platform::Engine::Application::Version() : clientVersion, GameServerInfo::TextCapacity);
    if (info.ClientVersion != version) info.ClientVersion = version;
    if (runner.Mode() == Platform::Net::GameMode::Host) info.ServerId = "Host";
    const auto spawner = Resolver().TryResolve<IMultiplayerPlayerSpawner>();
    // The spawner is looked up on each call, so one registered late is still counted; with none
    // the count is 0.
    info.PlayerCount = spawner ? spawner->PlayerCount() : 0;
    property.Set(info);
}

void ServerInfoSyncer::Spawned() {
    Platform::Net::NetworkObject* object = Object();
    // The server is left out because its first values are written by the ticks that follow.
    if (object && !object->Runner().IsServer()) Publish(ServerClientInfo());
}

void ServerInfoSyncer::OnChanged(std::string_view property) {
    if (property == PropertyName) Publish(ServerClientInfo());
}

void ServerInfoSyncer::Publish(const GameServerInfo& info) {
    if (_publisher) _publisher->Publish(ServerInfoChangeEventArgs{info});
}

}  // namespace Game::Multiplayer
