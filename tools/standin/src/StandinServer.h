#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class RequestJournal;
class SigningKey;
class StorageService;
class TokenIssuer;
class SignInDirectory;

struct StandinOptions {
    std::filesystem::path FixturesDir;  // signin.json and the other services' fixtures
    int Port = 0;                       // 0: an ephemeral port, read back with Port()
};

// The local stand-in of the outside services on 127.0.0.1: the user pool's API, its
// hosted sign-in domain's OAuth 2.0 endpoints and key set, and a control surface for
// tests ("/_standin/..."). One HTTP server, served on its own threads from Start to Stop.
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

private:
    void RegisterControl();
    void RegisterKeySet();

    StandinOptions _options;
    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<RequestJournal> _journal;
    std::unique_ptr<SigningKey> _key;
    std::unique_ptr<SignInDirectory> _directory;
    std::unique_ptr<TokenIssuer> _tokens;
    struct Services;
    std::unique_ptr<Services> _services;
    struct Runner;
    std::unique_ptr<Runner> _runner;
    int _port = -1;
};

}  // namespace Tools::Standin
