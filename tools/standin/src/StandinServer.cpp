#include "tools/standin/src/StandinServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "tools/standin/src/OAuthService.h"
#include "tools/standin/src/PlatformGraphQlService.h"
#include "tools/standin/src/RealtimeControl.h"
#include "tools/standin/src/RealtimeService.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServerLimits.h"
#include "tools/standin/src/StorageService.h"
#include "tools/standin/src/TokenIssuer.h"
#include "tools/standin/src/UserPoolService.h"
#include "tools/standin/src/UserPoolStore.h"

namespace Tools::Standin {

struct StandinServer::Services {
    Services(SignInDirectory& directory, TokenIssuer& tokens, RequestJournal& journal,
             const std::filesystem::path& fixturesDir)
        : UserPool(directory, tokens, journal), OAuth(directory, tokens, journal), Storage(fixturesDir, journal) {}
    UserPoolService UserPool;
    OAuthService OAuth;
    StorageService Storage;
};

namespace {

constexpr const char* SigningKeySetting = "SigningKey";
constexpr const char* SigningKeyIdSetting = "SigningKeyId";
constexpr const char* PortSetting = "Port";

std::filesystem::path UserPoolFile(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? std::filesystem::path() : dataDir / "userpool.sqlite3";
}

// The key of the last start over the same data, so that the tokens it signed still
// verify; a new one for fresh data, kept for the next start.
std::unique_ptr<SigningKey> KeptSigningKey(UserPoolStore& store) {
    const auto pem = store.Setting(SigningKeySetting);
    const auto keyId = store.Setting(SigningKeyIdSetting);
    if (pem && keyId) return std::make_unique<SigningKey>(*pem, *keyId);
    auto key = std::make_unique<SigningKey>();
    store.SetSetting(SigningKeySetting, key->PrivatePem());
    store.SetSetting(SigningKeyIdSetting, key->KeyId());
    return key;
}

}  // namespace

struct StandinServer::Runner {
    std::thread Thread;
    std::atomic<bool> Ended{false};
};

StandinServer::StandinServer(StandinOptions options)
    : _options(std::move(options)),
      _limits(std::make_unique<StandinServerLimits>(_options.MaxRequestBodyBytes)),
      _http(std::make_unique<httplib::Server>()),
      _journal(std::make_unique<RequestJournal>()),
      _userPoolData(std::make_unique<UserPoolStore>(UserPoolFile(_options.DataDir))),
      _key(KeptSigningKey(*_userPoolData)),
      _directory(std::make_unique<SignInDirectory>(_options.FixturesDir / "signin.json", *_userPoolData)),
      _tokens(std::make_unique<TokenIssuer>(*_directory, *_key, *_userPoolData, _options.Clock)) {
    _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return _limits->RefuseAtTheHeaders(request, response) ? httplib::Server::HandlerResponse::Handled
                                                              : httplib::Server::HandlerResponse::Unhandled;
    });
    _services = std::make_unique<Services>(*_directory, *_tokens, *_journal, _options.FixturesDir);
    _services->Storage.Register(*_http);
    _services->UserPool.Register(*_http);
    _services->OAuth.Register(*_http);
    _platform = std::make_unique<PlatformGraphQlService>(
        PlatformGraphQlOptions::For(_options.FixturesDir, _options.DataDir), *_key, *_tokens, *_journal);
    _platform->Register(*_http, *_limits);
    RegisterKeySet();
    RegisterControl();
    _realtime = std::make_unique<RealtimeService>(*_key, *_tokens, *_journal);
    RealtimeControl::Register(*_http, *_realtime);
}

StandinServer::~StandinServer() { Stop(); }

void StandinServer::Start() {
    if (_runner) return;
    _port = Bind();
    _tokens->SetIssuer(Issuer());
    _realtime->Start(_options.RealtimePort, "127.0.0.1:" + std::to_string(_port));
    _runner = std::make_unique<Runner>();
    _runner->Thread = std::thread([this] {
        _http->listen_after_bind();
        _runner->Ended = true;
    });
}

// The address is part of every token's issuer: coming back at the port of the last start
// keeps the tokens issued then good, as a service keeps its address across restarts.
int StandinServer::Bind() {
    int port = -1;
    if (_options.Port != 0) {
        if (!_http->bind_to_port("127.0.0.1", _options.Port))
            throw std::runtime_error("The stand-in cannot listen on 127.0.0.1:" + std::to_string(_options.Port));
        port = _options.Port;
    } else if (const auto kept = _userPoolData->Setting(PortSetting)) {
        const int last = std::atoi(kept->c_str());
        if (last > 0 && _http->bind_to_port("127.0.0.1", last)) {
            port = last;
        } else {
            std::cerr << "korvo-standin: the port of the last start (" << *kept
                      << ") is taken; the tokens issued then name another issuer\n";
        }
    }
    if (port < 0) port = _http->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("The stand-in cannot listen on 127.0.0.1");
    _userPoolData->SetSetting(PortSetting, std::to_string(port));
    return port;
}

void StandinServer::Stop() {
    if (!_runner) return;
    _realtime->Stop();
    // stop() only reaches a server that has entered its accept loop.
    while (!_http->is_running() && !_runner->Ended) std::this_thread::yield();
    _http->stop();
    _runner->Thread.join();
    _runner.reset();
}

StorageService& StandinServer::Storage() { return _services->Storage; }

std::string StandinServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
std::string StandinServer::Issuer() const { return BaseUrl() + "/" + _directory->UserPoolId(); }

void StandinServer::RegisterKeySet() {
    auto keySet = [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_key->KeySet().dump(), "application/json");
    };
    auto discovery = [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(nlohmann::json{{"issuer", Issuer()},
                                            {"jwks_uri", Issuer() + "/.well-known/jwks.json"},
                                            {"authorization_endpoint", BaseUrl() + "/oauth2/authorize"},
                                            {"token_endpoint", BaseUrl() + "/oauth2/token"},
                                            {"id_token_signing_alg_values_supported", {"RS256"}}}
                                 .dump(),
                             "application/json");
    };
    const std::string pool = "/" + _directory->UserPoolId();
    _http->Get("/.well-known/jwks.json", keySet);
    _http->Get(pool + "/.well-known/jwks.json", keySet);
    _http->Get("/.well-known/openid-configuration", discovery);
    _http->Get(pool + "/.well-known/openid-configuration", discovery);
}

void StandinServer::RegisterControl() {
    _http->Get("/_standin/journal", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_journal->Entries().dump(), "application/json");
    });
    _http->Delete("/_standin/journal", [this](const httplib::Request&, httplib::Response& response) {
        _journal->Clear();
        response.status = 204;
    });
    _http->Post("/_standin/faults", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("operation") || !body["operation"].is_string()) {
            response.status = 400;
            response.set_content("a fault needs an \"operation\"", "text/plain");
            return;
        }
        _journal->Inject({body["operation"].get<std::string>(), body.value("status", 500), body.value("type", ""),
                          body.value("message", ""), body.value("count", 1)});
        response.status = 204;
    });
}

}  // namespace Tools::Standin
