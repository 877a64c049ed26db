/*
 * Runs the local services behind one HTTP server on 127.0.0.1. The constructor opens or lays down
 * the data, builds the services over shared stores and registers their routes; Start then binds a
 * port, gives the token issuer its address and serves on a background thread until Stop joins it.
 * The pool's store carries the signing key, the port and a fixture checksum from one start to the
 * next, and the checksum decides whether the data is kept. The services share one request journal,
 * which the control routes read, clear and load with faults.
 */
#include "tools/standin/src/StandinServer.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "Platform/Ids/Guid.h"
#include "tools/standin/src/Mailbox.h"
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

// The services built here are handed references to the directory, tokens, journal and mailbox.
// StandinServer declares its _services after those members, so it is destroyed before them; keep
// that order when adding one.
struct StandinServer::Services {
    Services(SignInDirectory& directory, TokenIssuer& tokens, RequestJournal& journal, Mailbox& mailbox,
             const std::filesystem::path& fixturesDir)
        : UserPool(directory, tokens, journal, mailbox),
          OAuth(directory, tokens, journal),
          Storage(fixturesDir, journal) {}
    UserPoolService UserPool;
    OAuthService OAuth;
    StorageService Storage;
};

namespace {

constexpr const char* SigningKeySetting = "SigningKey";
constexpr const char* SigningKeyIdSetting = "SigningKeyId";
constexpr const char* PortSetting = "Port";
constexpr const char* FixtureChecksumSetting = "FixtureChecksum";

std::filesystem::path UserPoolFile(const std::filesystem::path& dataDir) {
    // An empty folder gives an empty path, which OpenPoolData takes as data without a file, with
    // nothing to compare or remove.
    return dataDir.empty() ? std::filesystem::path() : dataDir / "userpool.sqlite3";
}

// The SHA-256 of the fixtures the data is laid down from, each with its name.
std::string FixtureChecksum(const std::filesystem::path& fixturesDir) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        // Freeing a null context is allowed, so this one branch serves both a failed allocation
        // and a failed start of the digest.
        EVP_MD_CTX_free(context);
        throw std::runtime_error("Cannot digest the fixtures");
    }
    for (const char* name : {"signin.json", "platform.json"}) {
        // A fixture that cannot be opened reads as empty text, so it enters the digest with size 0
        // and does not end the start here.
        std::ifstream in(fixturesDir / name, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The name and size go before the text so that the boundary between the two files counts
        // too. Moving bytes from the end of one file to the start of the other changes the digest,
        // though the joined text would be the same.
        const std::string part = std::string(name) + "\n" + std::to_string(text.size()) + "\n" + text;
        EVP_DigestUpdate(context, part.data(), part.size());
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(context, digest, &size);
    EVP_MD_CTX_free(context);
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // Each byte gives two digits, high half first: 175 is 10 * 16 + 15 and becomes "af". The
        // 32 bytes of a SHA-256 make 64 characters.
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

// The pool's data of the last start when it was laid down from the same fixtures (its
// checksum says so); else the folder's data is laid down afresh: the pool's and the
// platform's files removed, so no account, session or token of other fixtures lives on.
std::unique_ptr<UserPoolStore> OpenPoolData(const StandinOptions& options, bool& kept) {
    // This writes the constructor's _keptData. That member is declared before _userPoolData, so
    // its own initializer has already run and cannot overwrite the answer.
    kept = false;
    const auto file = UserPoolFile(options.DataDir);
    auto store = std::make_unique<UserPoolStore>(file);
    if (file.empty()) return store;
    const std::string checksum = FixtureChecksum(options.FixturesDir);
    // A store with no checksum yet compares unequal, so a new folder, or one whose first start
    // never finished, takes the path that lays the data down afresh.
    if (store->Setting(FixtureChecksumSetting) == checksum) {
        kept = true;
        return store;
    }
    // The store is let go before its file is removed: Windows refuses to delete a file that is
    // open, and elsewhere an open handle would keep using the deleted one.
    store.reset();
    std::error_code ignored;
    for (const char* name : {"userpool.sqlite3", "platform.sqlite3"}) {
        std::filesystem::remove(options.DataDir / name, ignored);
        // SQLite finds a rollback journal by the database's name. One left behind could be played
        // back into the new file, so it goes as well. A file that does not exist is no error.
        std::filesystem::remove(options.DataDir / (std::string(name) + "-journal"), ignored);
    }
    return std::make_unique<UserPoolStore>(file);
}

// The key of the last start over the same data, so that the tokens it signed still
// verify; a new one for fresh data, kept for the next start.
std::unique_ptr<SigningKey> KeptSigningKey(UserPoolStore& store) {
    const auto pem = store.Setting(SigningKeySetting);
    const auto keyId = store.Setting(SigningKeyIdSetting);
    // Both halves are needed, because a token's "kid" must name the key that signed it. If either
    // is missing, a new pair replaces both settings.
    if (pem && keyId) return std::make_unique<SigningKey>(*pem, *keyId);
    auto key = std::make_unique<SigningKey>();
    store.SetSetting(SigningKeySetting, key->PrivatePem());
    store.SetSetting(SigningKeyIdSetting, key->KeyId());
    return key;
}

}  // namespace

// What one run of the server needs: the serving thread, and a flag that it has left the accept
// loop. Stop reads the flag from another thread, hence the atomic.
struct StandinServer::Runner {
    std::thread Thread;
    std::atomic<bool> Ended{false};
};

// Members are built in the order the class declares them, not the order written here, and several
// use earlier ones: the store opens before the key, directory and tokens that read it, and
// _options comes before everything. Reordering the declarations can hand a constructor an object
// that does not exist yet.
StandinServer::StandinServer(StandinOptions options)
    : _options(std::move(options)),
      _limits(std::make_unique<StandinServerLimits>(_options.MaxRequestBodyBytes)),
      _http(std::make_unique<httplib::Server>()),
      _journal(std::make_unique<RequestJournal>()),
      _userPoolData(OpenPoolData(_options, _keptData)),
      _mailbox(std::make_unique<Mailbox>(_options.DataDir.empty() ? std::filesystem::path()
                                                                  : _options.DataDir / "mailbox.txt")),
      _key(KeptSigningKey(*_userPoolData)),
      _directory(std::make_unique<SignInDirectory>(_options.FixturesDir / "signin.json", *_userPoolData)),
      _tokens(std::make_unique<TokenIssuer>(*_directory, *_key, *_userPoolData, _options.Clock)) {
    // This runs before a route is chosen and before the body is read. Handled ends the request
    // with the refusal already written; Unhandled lets it go on to its route.
    _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        return _limits->RefuseAtTheHeaders(request, response) ? httplib::Server::HandlerResponse::Handled
                                                              : httplib::Server::HandlerResponse::Unhandled;
    });
    _services = std::make_unique<Services>(*_directory, *_tokens, *_journal, *_mailbox, _options.FixturesDir);
    _services->Storage.Register(*_http);
    _services->UserPool.Register(*_http);
    _services->OAuth.Register(*_http);
    auto platformOptions = PlatformGraphQlOptions::For(_options.FixturesDir, _options.DataDir);
    // The platform's data follows the pool's decision, so the two are kept together or laid down
    // together.
    platformOptions.KeepData = _keptData;
    _platform = std::make_unique<PlatformGraphQlService>(platformOptions, *_key, *_tokens, *_journal);
    // Only once both are laid down: a start that ends before lays them down again.
    if (!_options.DataDir.empty() && !_keptData)
        _userPoolData->SetSetting(FixtureChecksumSetting, FixtureChecksum(_options.FixturesDir));
    // The platform reaches the pool's accounts through three callbacks: whether an email is taken,
    // adding an account, and disabling one. They capture this and use _userPoolData, so both must
    // outlive their use.
    _platform->SetPoolAccounts(
        PoolAccounts{[this](const std::string& email) { return _userPoolData->FindUser(email).has_value(); },
                     [this](const PoolAccounts::NewAccount& account) {
                         PoolUser user;
                         user.Username = account.Email;
                         // Each new account gets a fresh GUID as its subject, the value by which
                         // the disabling callback looks first.
                         user.Sub = Platform::Ids::Guid::NewGuid().ToString();
                         user.Attributes = {{"email", account.Email},
                                            {"email_verified", "true"},
                                            {"custom:userID", account.UserId},
                                            {"custom:studentID", account.StudentId},
                                            {"custom:preferredName", account.PreferredName}};
                         return _userPoolData->AddAccount(user, account.Password);
                     },
                     [this](const std::string& sub, const std::string& email) {
                         // The subject is tried first and the email only when that finds nobody.
                         // With neither matching, the callback returns quietly, so disabling an
                         // unknown account is no error.
                         auto user = sub.empty() ? std::nullopt : _userPoolData->FindBySub(sub);
                         if (!user && !email.empty()) user = _userPoolData->FindUser(email);
                         if (!user) return;
                         _userPoolData->SetDisabled(user->Sub);
                         // Its sessions end with it: no refresh token renews them.
                         _userPoolData->ForgetTokensOf(user->Sub);
                     }});
    _platform->Register(*_http, *_limits);
    RegisterKeySet();
    RegisterControl();
    _realtime = std::make_unique<RealtimeService>(*_key, *_tokens, *_journal);
    RealtimeControl::Register(*_http, *_realtime);
}

// Stop has to run before the members go: the thread uses _http and _runner, and destroying a
// std::thread that is still joinable ends the program.
StandinServer::~StandinServer() { Stop(); }

// The order matters. The port must be known before the issuer can be set, since it is part of the
// issuer's URL, and both are settled before the first request can be served. A second call while
// running does nothing.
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
    // -1 means no port is bound yet. A fixed port either binds or throws; a remembered one is
    // tried once, and if it fails the system chooses one below.
    int port = -1;
    if (_options.Port != 0) {
        if (!_http->bind_to_port("127.0.0.1", _options.Port))
            throw std::runtime_error("The stand-in cannot listen on 127.0.0.1:" + std::to_string(_options.Port));
        port = _options.Port;
    } else if (const auto kept = _userPoolData->Setting(PortSetting)) {
        // Text that is no number gives 0 here and fails the check, so it falls through to a port
        // the system picks.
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
    // A fixed port is remembered too, so a later start with Port 0 tries that one first.
    _userPoolData->SetSetting(PortSetting, std::to_string(port));
    return port;
}

// Ends the real-time service, then the HTTP server, then joins the thread. The wait before stop()
// also ends on Ended: if listening failed at once the server would never count as running, and the
// loop would spin for ever. Without a started runner there is nothing to do, so repeated calls are
// harmless.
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
    // Issuer() and BaseUrl() are called per request, not captured as text, because the routes are
    // registered in the constructor, when _port is still -1.
    auto discovery = [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(nlohmann::json{{"issuer", Issuer()},
                                            {"jwks_uri", Issuer() + "/.well-known/jwks.json"},
                                            {"authorization_endpoint", BaseUrl() + "/oauth2/authorize"},
                                            {"token_endpoint", BaseUrl() + "/oauth2/token"},
                                            {"id_token_signing_alg_values_supported", {"RS256"}}}
                                 .dump(),
                             "application/json");
    };
    // The pool's path is the path part of Issuer(), so a client that appends "/.well-known/..." to
    // a token's "iss" arrives at these routes. The same documents are served at the root.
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
    // The pool's mail, as a mailbox shows it; DELETE empties it.
    _http->Get("/_standin/mailbox", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_mailbox->Messages().dump(), "application/json");
    });
    _http->Delete("/_standin/mailbox", [this](const httplib::Request&, httplib::Response& response) {
        _mailbox->Clear();
        response.status = 204;
    });
    _http->Post("/_standin/faults", [this](const httplib::Request& request, httplib::Response& response) {
        // With exceptions turned off, malformed JSON yields a discarded value, which is no object
        // and so gets the 400 below.
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("operation") || !body["operation"].is_string()) {
            response.status = 400;
            response.set_content("a fault needs an \"operation\"", "text/plain");
            return;
        }
        // Only "operation" is required. A body with just {"operation":"GetObject"} injects one
        // fault of status 500 with an empty type and message; the storage then answers it as
        // "InternalError".
        _journal->Inject({body["operation"].get<std::string>(), body.value("status", 500), body.value("type", ""),
                          body.value("message", ""), body.value("count", 1)});
        response.status = 204;
    });
}

}  // namespace Tools::Standin
