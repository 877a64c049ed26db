#include "tests/LayerClient.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/EnetTransport.h"
#include "Platform/Net/ITransport.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/pets/Spawning/PetsContent.h"
#include "platform/net/src/Messages.h"
#include "tests/StandinProcessTest.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/TokenIssuer.h"

namespace App::Testing {

using Platform::Net::GameMode;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
using Platform::Net::SessionShutdownReason;
using Platform::Net::StartGameResult;
using Platform::Services::EmbeddedGameServices;

namespace {

// The e-mail users' app client of the fixture's user pool (what the run command exports).
constexpr const char* AppClientId = "korvo-local-client";
// The game-services environment of local runs (content/StreamingAssets).
constexpr const char* ServicesEnvironment = "development";

}  // namespace

// The session's own transport, which notes the server it dialled so that bytes can be
// written to it beside the runner's.
class LayerClient::WatchedTransport final : public Platform::Net::ITransport {
public:
    explicit WatchedTransport(const Platform::Net::NetworkSettings& settings) : _inner(settings) {}

    Platform::Net::PeerId Server() const { return _server; }

    bool Listen(std::uint16_t port) override { return _inner.Listen(port); }
    Platform::Net::PeerId Connect(const std::string& address, std::uint16_t port, std::uint32_t data) override {
        _server = _inner.Connect(address, port, data);
        return _server;
    }
    std::uint16_t LocalPort() const override { return _inner.LocalPort(); }
    bool Send(Platform::Net::PeerId peer, Platform::Net::Channel channel,
              std::span<const std::uint8_t> bytes) override {
        return _inner.Send(peer, channel, bytes);
    }
    void Disconnect(Platform::Net::PeerId peer, std::uint32_t data) override { _inner.Disconnect(peer, data); }
    std::size_t BacklogBytes(Platform::Net::PeerId peer) const override { return _inner.BacklogBytes(peer); }
    void Service(std::vector<Platform::Net::TransportEvent>& events) override { _inner.Service(events); }
    void Close() override { _inner.Close(); }
    double RoundTripSeconds(Platform::Net::PeerId peer) const override { return _inner.RoundTripSeconds(peer); }
    double PacketLoss(Platform::Net::PeerId peer) const override { return _inner.PacketLoss(peer); }

private:
    Platform::Net::EnetTransport _inner;
    Platform::Net::PeerId _server = 0;
};

LayerClient::LayerClient(Tools::Standin::StandinServer& standin, const std::filesystem::path& dataFolder,
                         const std::filesystem::path& content, Wait wait, std::function<std::int64_t()> clock)
    : _standin(standin), _wait(std::move(wait)) {
    Platform::Services::EmbeddedServicesOptions options;
    options.DataFolder = dataFolder / "GameServices";
    options.FixturePath = std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
    const auto cloud = nlohmann::json::parse(ReadText(content / "config/CloudConfig.json"));
    _provider = cloud.at("Authentication").at("GameServicesOpenIdProviderName").get<std::string>();
    options.Providers = {{_provider, standin.Issuer(), {AppClientId}}};
    options.Clock = std::move(clock);
    _services =
        std::make_shared<EmbeddedGameServices>(std::move(options), std::make_shared<Platform::Http::CurlHttpClient>());
    _locator = std::make_unique<Game::Multiplayer::GameServicesSessionLocator>(_services);
}

LayerClient::~LayerClient() {
    _transport = nullptr;
    _runners.clear();
    _engine.Step();
}

std::string LayerClient::LobbyIn(const std::string& serverLog) {
    const std::string marker = "LobbyName ";
    const auto at = serverLog.find(marker);
    if (at == std::string::npos) return {};
    const auto from = at + marker.size();
    const auto end = serverLog.find(',', from);
    return end == std::string::npos ? std::string() : serverLog.substr(from, end - from);
}

bool LayerClient::SignIn(const std::string& email) {
    auto initializing = _services->InitializeAsync({ServicesEnvironment, "layer-client"}, {});
    if (!Until([&] { return initializing.IsCompleted(); })) return false;
    initializing.GetResult();
    const auto user = _standin.Directory().FindUser(email);
    if (!user) return false;
    const std::string idToken = _standin.Tokens().Issue(*user, AppClientId, false).IdToken;
    auto signingIn = _services->SignInWithOpenIdConnectAsync(_provider, idToken, {true}, {});
    if (!Until([&] { return signingIn.IsCompleted(); })) return false;
    signingIn.GetResult();
    return true;
}

std::string LayerClient::IssueTicket(const std::string& sessionName) {
    auto issuing = _services->IssueJoinTicketAsync(sessionName, {});
    if (!Until([&] { return issuing.IsCompleted(); })) return {};
    return issuing.GetResult();
}

StartGameResult LayerClient::Join(const std::string& sessionName, const std::string& lobby, const std::string& ticket) {
    Platform::Net::NetworkSettings settings;
    // This process's frames follow real time only loosely: the session's own waits must
    // outlast any pause of it.
    settings.ConnectTimeoutDuration = 60;
    settings.PeerTimeoutSeconds = 60;
    settings.Address = "127.0.0.1";
    _transport = nullptr;
    _runners.push_back(std::make_unique<NetworkRunner>(settings));
    NetworkRunner& runner = *_runners.back();
    Game::Multiplayer::MultiplayerSpawnContent::RegisterNetworkTypes(runner);
    Game::Pets::PetsContent::RegisterNetworkTypes(runner);
    runner.SetSessionLocator(_locator.get());
    Platform::Net::StartGameArgs args;
    args.Mode = GameMode::Client;
    args.SessionName = sessionName;
    args.LobbyName = lobby;
    args.ConnectionToken.assign(ticket.begin(), ticket.end());
    args.TransportFactory = [this, settings]() -> std::unique_ptr<Platform::Net::ITransport> {
        auto transport = std::make_unique<WatchedTransport>(settings);
        _transport = transport.get();
        return transport;
    };
    auto starting = runner.Start(std::move(args), {});
    if (!Until([&] { return starting.IsCompleted(); })) return {false, SessionShutdownReason::Error, "no answer"};
    if (!starting.IsCompletedSuccessfully()) return {false, SessionShutdownReason::Error, "the start threw"};
    return starting.GetResult();
}

namespace {

// The first spawned object of the type whose input authority passes the test. Spawned
// objects are numbered from 1 in spawn order; a short session holds few.
NetworkObject* FindObject(NetworkRunner& runner, const std::string& typeName,
                          const std::function<bool(PlayerRef)>& authority) {
    for (std::uint32_t id = 1; id < 4096; ++id) {
        NetworkObject* object = runner.FindObject(id);
        if (object && object->IsSpawned() && object->TypeName() == typeName && authority(object->InputAuthority())) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace

NetworkObject* LayerClient::Own(const std::string& typeName) {
    if (_runners.empty()) return nullptr;
    const PlayerRef self = Runner().LocalPlayer();
    return FindObject(Runner(), typeName, [self](PlayerRef player) { return player == self; });
}

NetworkObject* LayerClient::Others(const std::string& typeName) {
    if (_runners.empty()) return nullptr;
    const PlayerRef self = Runner().LocalPlayer();
    return FindObject(Runner(), typeName, [self](PlayerRef player) { return player.IsRealPlayer() && player != self; });
}

std::string LayerClient::Text(NetworkObject& object, const std::string& property) {
    return Platform::Net::NetworkProperty<std::string>(object, property).Get();
}

bool LayerClient::SendCall(NetworkObject& object, std::string_view call, std::span<const std::uint8_t> args,
                           PlayerRef target) {
    const int number = object.CallNumber(call);
    if (number == 0 || _transport == nullptr || _transport->Server() == 0 || _runners.empty()) return false;
    // The layer's call message: its kind, the object, the call's number, the sender it
    // claims (the server reads the connection's own), the target, then the arguments.
    Platform::Net::ByteWriter message;
    message.U8(static_cast<std::uint8_t>(Platform::Net::Messages::Type::Rpc));
    message.U32(object.Id());
    message.U16(static_cast<std::uint16_t>(number));
    message.U32(Runner().LocalPlayer().RawEncoded);
    message.U32(target.RawEncoded);
    message.Append(args);
    return _transport->Send(_transport->Server(), Platform::Net::Channel::Reliable, message.Data());
}

Platform::Net::SendResult LayerClient::SendData(Platform::Net::ReliableKey key, std::span<const std::uint8_t> data,
                                                PlayerRef to) {
    return to.IsNone() ? Runner().SendReliableDataToServer(key, data)
                       : Runner().SendReliableDataToPlayer(to, key, data);
}

bool LayerClient::Until(const std::function<bool()>& done) {
    _last = std::chrono::steady_clock::now();
    return _wait([this, &done] {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - _last).count();
        _last = now;
        _engine.Step(std::clamp(seconds, 0.001, 0.1));
        return done();
    });
}

}  // namespace App::Testing
