#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class Mailbox;
class RealtimeService;
class RequestJournal;
class SigningKey;
class StorageService;
class TokenIssuer;
class SignInDirectory;
class PlatformGraphQlService;
class UserPoolStore;
class StandinServerLimits;

struct StandinOptions {
    StandinOptions() = default;
    // A constructor rather than an aggregate, so a caller that names the first settings
    // keeps compiling when more are added.
    StandinOptions(std::filesystem::path fixturesDir, int port = 0, std::filesystem::path dataDir = {})
        : FixturesDir(std::move(fixturesDir)), Port(port), DataDir(std::move(dataDir)) {}

    std::filesystem::path FixturesDir;  // signin.json and the other services' fixtures
    // 0: the port of the last start over the same data when it is free, else an
    // ephemeral one; read back with Port().
    int Port = 0;
    // The user pool's data (accounts, issued tokens, signing key), the learning
    // platform's and the mailbox. The data lasts from one start to the next while the
    // fixtures it was laid down from are the same, and is laid down afresh when they
    // changed; empty: all in memory.
    std::filesystem::path DataDir;
    int RealtimePort = 0;  // the real-time WebSocket endpoint's; 0: an ephemeral one
    // The user pool's clock, for the ends of its tokens; empty: the system's.
    std::function<std::chrono::system_clock::time_point()> Clock;
    // The longest request body taken (StandinServerLimits); a longer one is refused with
    // 413. Above the object storage's own limit on an upload (16 MiB), which answers in
    // the storage's words; the game's largest body, a profile picture, is a few megabytes.
    std::size_t MaxRequestBodyBytes = 32 * 1024 * 1024;
};

// The local stand-in of the outside services on 127.0.0.1: the user pool's API, its
// hosted sign-in domain's OAuth 2.0 endpoints and key set, and a control surface for
// tests ("/_standin/..."). One HTTP server, served on its own threads from Start to Stop.
// Request bodies past MaxRequestBodyBytes are refused (StandinServerLimits).
class StandinServer {
public:
    explicit StandinServer(StandinOptions options);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Binds and starts serving; throws when the port cannot be bound.
    void Start();
    void Stop();

    int Port() const { return _port; }
    std::string BaseUrl() const;
    // "<base>/<user pool id>", the "iss" of every token.
    std::string Issuer() const;

    RequestJournal& Journal() { return *_journal; }
    const SigningKey& Key() const { return *_key; }
    // Object storage under "/s3/<bucket>/<key>".
    StorageService& Storage();
    TokenIssuer& Tokens() { return *_tokens; }
    const SignInDirectory& Directory() const { return *_directory; }
    PlatformGraphQlService& Platform() { return *_platform; }
    RealtimeService& Realtime() { return *_realtime; }
    // The mail the pool sent (reset codes), also at GET /_standin/mailbox.
    Mailbox& Mail() { return *_mailbox; }

private:
    void RegisterControl();
    void RegisterKeySet();
    int Bind();

    StandinOptions _options;
    std::unique_ptr<StandinServerLimits> _limits;
    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<RequestJournal> _journal;
    // Whether the data folder's data was kept from the last start (set by the pool's
    // data as it opens).
    bool _keptData = false;
    std::unique_ptr<UserPoolStore> _userPoolData;
    std::unique_ptr<Mailbox> _mailbox;
    std::unique_ptr<SigningKey> _key;
    std::unique_ptr<SignInDirectory> _directory;
    std::unique_ptr<TokenIssuer> _tokens;
    std::unique_ptr<PlatformGraphQlService> _platform;
    struct Services;
    std::unique_ptr<Services> _services;
    std::unique_ptr<RealtimeService> _realtime;
    struct Runner;
    std::unique_ptr<Runner> _runner;
    int _port = -1;
};

}  // namespace Tools::Standin
