#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/standin/src/GraphQlExecutor.h"
#include "tools/standin/src/GraphQlSchema.h"
#include "tools/standin/src/GraphQlValidator.h"
#include "tools/standin/src/PlatformCaller.h"
#include "tools/standin/src/PlatformResolvers.h"
#include "tools/standin/src/PlatformStore.h"

namespace httplib {
class Server;
}

namespace Tools::Standin {

class RequestJournal;
class SigningKey;
class StandinServerLimits;
class TokenIssuer;

struct PlatformGraphQlOptions {
    std::filesystem::path SchemaFile;   // the SDL the requests are checked against
    std::filesystem::path FixtureFile;  // platform.json
    std::filesystem::path DataDir;      // empty: the data lives in memory
    // The data in DataDir stays as the last run left it (its fixtures are the same);
    // else it is laid down afresh from the fixture.
    bool KeepData = false;

    // The schema in docs/wire, the fixture in `fixturesDir`.
    static PlatformGraphQlOptions For(const std::filesystem::path& fixturesDir, const std::filesystem::path& dataDir);
};

// The learning platform's GraphQL API over HTTP at POST /graphql, as the hosted service
// answers it (docs/wire/standin-platform.md): the caller is authorised by a raw ID token
// the stand-in signed ("Authorization", no scheme word) or by the API key ("x-api-key"),
// each root field by the auth modes the schema gives it; the request is checked against
// the schema; the answer comes from the fixture's data in SQLite, where mutations last for
// the run (over kept data, for the next too). Also POST /_standin/platform/messages, which
// posts a message for a student.
// A request that cannot be read (past the JSON limits, a number too large for any
// number) is refused with 400, never answered as the server's own failure.
class PlatformGraphQlService {
public:
    // Called after a message was posted and stored (a currency transaction, a purchase, a
    // test's request), on the request's thread, outside the service's lock.
    using MessagePosted = std::function<void(const nlohmann::json& message)>;

    PlatformGraphQlService(const PlatformGraphQlOptions& options, const SigningKey& key, const TokenIssuer& tokens,
                           RequestJournal& journal);

    // /graphql reads its body within the limits' length, chunked or not.
    void Register(httplib::Server& server, StandinServerLimits& limits);
    void SetMessagePosted(MessagePosted handler);
    // Before Register: the user pool the account mutations reach.
    void SetPoolAccounts(PoolAccounts accounts);

    const GraphQl::GraphQlSchema& Schema() const { return _schema; }
    const GraphQl::GraphQlValidator& Validator() const { return _validator; }
    const GraphQl::GraphQlExecutor& Executor() const { return _executor; }
    const std::string& ApiKey() const { return _resolvers.ApiKey(); }

    // The caller of a raw ID token: signed by the stand-in's key, an ID token of its
    // issuer, not expired; else the reason it is refused.
    std::variant<PlatformCaller, std::string> VerifyIdToken(const std::string& token) const;

    // Changes a student's stored stack (PlatformStore::PatchStack) and returns its new
    // checksum.
    std::string PatchStack(const std::string& studentId, const std::string& subject,
                           const std::optional<std::string>& platformStandardId, const nlohmann::json& patch);

    // How many records of the kind the generated questions have left.
    std::int64_t QuestionRecordCount(PlatformStore::QuestionRecord kind);

    // Posts a message for a student: stored, then announced to the MessagePosted handler.
    nlohmann::json PostMessage(const std::string& studentId, const std::optional<std::string>& learningAppName,
                               const std::string& messageType, const std::string& payload);

private:
    struct Answer {
        int Status = 200;
        nlohmann::ordered_json Body;
    };
    Answer Serve(const std::string& body, const std::string& authorization, const std::string& apiKey);
    void Announce(const std::vector<nlohmann::json>& messages);

    const SigningKey& _key;
    const TokenIssuer& _tokens;
    RequestJournal& _journal;
    GraphQl::GraphQlSchema _schema;
    GraphQl::GraphQlValidator _validator{_schema};
    GraphQl::GraphQlExecutor _executor{_schema};
    nlohmann::json _fixture;
    std::mutex _mutex;  // one platform request at a time: the store is not thread-safe
    std::unique_ptr<PlatformStore> _store;
    PlatformResolvers _resolvers;
    std::mutex _handlerMutex;
    MessagePosted _messagePosted;
};

}  // namespace Tools::Standin
