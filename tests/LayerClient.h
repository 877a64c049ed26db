#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/PlayerRef.h"
#include "Platform/Net/SendResult.h"
#include "Platform/Net/StartGameArgs.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Services {
class EmbeddedGameServices;
}
namespace Game::Multiplayer {
class GameServicesSessionLocator;
}
namespace Tools::Standin {
class StandinServer;
}

namespace App::Testing {

// A peer of the session that is no player of the game: the network layer in this process,
// with the game's own networked types, and a game-services backend of its own over the
// data folder's database (as a player's process has), whose ticket it asks for as the
// game's client does. It sends what it likes, as a modified client would: besides the
// runner's own sends, it writes calls straight onto its connection, past every check its
// runner makes before sending, so that only the server's checks stand between them and
// the other peers.
class LayerClient {
public:
    // Waits until the condition holds (reading the programs meanwhile); whether it held.
    using Wait = std::function<bool(const std::function<bool()>&)>;

    // `clock`: the game services' clock (the join tickets' issue and expiry); empty: this
    // machine's.
    LayerClient(Tools::Standin::StandinServer& standin, const std::filesystem::path& dataFolder,
                const std::filesystem::path& content, Wait wait, std::function<std::int64_t()> clock = {});
    ~LayerClient();
    LayerClient(const LayerClient&) = delete;
    LayerClient& operator=(const LayerClient&) = delete;

    // The lobby a dedicated server's log names as its session runs ("LobbyName <lobby>,");
    // empty when it names none.
    static std::string LobbyIn(const std::string& serverLog);

    // Signs the student in with the ID token the user pool issues at a password sign-in.
    bool SignIn(const std::string& email);
    std::string IssueTicket(const std::string& sessionName);

    // Dials the session by its name, as a player does, on a runner of its own.
    Platform::Net::StartGameResult Join(const std::string& sessionName, const std::string& lobby,
                                        const std::string& ticket);
    Platform::Net::NetworkRunner& Runner() { return *_runners.back(); }

    // This peer's own object of the type, once spawned here.
    Platform::Net::NetworkObject* Own(const std::string& typeName);
    // Another player's object of the type (its input authority is a player, not this peer's
    // own), once spawned here.
    Platform::Net::NetworkObject* Others(const std::string& typeName);
    static std::string Text(Platform::Net::NetworkObject& object, const std::string& property);

    // Writes the object's declared call with these argument bytes onto the connection as
    // they are, naming `target` (a call targeted at one player), with no check of its
    // source, size or arguments here. False when the object has no such call or the
    // connection took nothing.
    bool SendCall(Platform::Net::NetworkObject& object, std::string_view call, std::span<const std::uint8_t> args,
                  Platform::Net::PlayerRef target = {});
    // Reliable data, through the runner: to the server, or relayed by it to one player.
    Platform::Net::SendResult SendData(Platform::Net::ReliableKey key, std::span<const std::uint8_t> data,
                                       Platform::Net::PlayerRef to = {});

    // Runs this process's frames until the condition holds: each wait's check moves the
    // engine's clock on by the real time that passed since the last.
    bool Until(const std::function<bool()>& done);

private:
    class WatchedTransport;

    Tools::Standin::StandinServer& _standin;
    Wait _wait;
    Platform::Testing::SteppedEngine _engine;
    std::chrono::steady_clock::time_point _last;
    std::string _provider;
    std::shared_ptr<Platform::Services::EmbeddedGameServices> _services;
    std::unique_ptr<Game::Multiplayer::GameServicesSessionLocator> _locator;
    std::vector<std::unique_ptr<Platform::Net::NetworkRunner>> _runners;
    // The transport of the last runner's session (the runner owns it) and its server.
    WatchedTransport* _transport = nullptr;
};

}  // namespace App::Testing
