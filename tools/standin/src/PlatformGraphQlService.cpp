#include "tools/standin/src/PlatformGraphQlService.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Platform/Json/JsonLimits.h"
#include "tools/standin/src/GraphQlParser.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServerLimits.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Tools::Standin {

using nlohmann::json;

namespace {

constexpr const char* JsonType = "application/json";

json ReadFixture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read the platform fixture " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    json fixture = json::parse(text.str(), nullptr, false);
    if (fixture.is_discarded()) throw std::runtime_error("The platform fixture " + file.string() + " is not JSON");
    return fixture;
}

nlohmann::ordered_json ServiceError(const std::string& type, const std::string& message) {
    return {{"errors", nlohmann::ordered_json::array({{{"errorType", type}, {"message", message}}})}};
}

bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// The name a request is journalled and faulted under: its operation's name, else its
// first root field's.
std::string OperationName(const json& body) {
    if (body.contains("operationName") && body["operationName"].is_string())
        return body["operationName"].get<std::string>();
    const auto parsed = GraphQl::GraphQlParser::ParseExecutable(body["query"].get<std::string>());
    if (const auto* document = std::get_if<GraphQl::ExecutableDocument>(&parsed)) {
        if (!document->Operations.empty()) {
            const GraphQl::OperationDefinition& operation = document->Operations.front();
            if (!operation.Name.empty()) return operation.Name;
            for (const GraphQl::Selection& selection : operation.Selections) {
                if (selection.Type == GraphQl::Selection::Kind::Field) return selection.Name;
            }
        }
    }
    return "(unnamed)";
}

// The database file in the data folder, which is made when missing; none keeps the data
// in memory.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {};
    std::filesystem::create_directories(dataDir);
    return dataDir / "platform.sqlite3";
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

PlatformGraphQlOptions PlatformGraphQlOptions::For(const std::filesystem::path& fixturesDir,
                                                   const std::filesystem::path& dataDir) {
    PlatformGraphQlOptions options;
    options.SchemaFile = KORVO_STANDIN_PLATFORM_SCHEMA;
    options.FixtureFile = fixturesDir / "platform.json";
    options.DataDir = dataDir;
    return options;
}

PlatformGraphQlService::PlatformGraphQlService(const PlatformGraphQlOptions& options, const SigningKey& key,
                                               const TokenIssuer& tokens, RequestJournal& journal)
    : _key(key),
      _tokens(tokens),
      _journal(journal),
      _schema(GraphQl::GraphQlSchema::Load(options.SchemaFile)),
      _fixture(ReadFixture(options.FixtureFile)),
      _store(std::make_unique<PlatformStore>(DatabaseFile(options.DataDir), _fixture, options.KeepData)),
      _resolvers(*_store, _fixture) {}

void PlatformGraphQlService::SetMessagePosted(MessagePosted handler) {
    std::lock_guard lock(_handlerMutex);
    _messagePosted = std::move(handler);
}

void PlatformGraphQlService::SetPoolAccounts(PoolAccounts accounts) {
    std::lock_guard lock(_mutex);
    _resolvers.SetPoolAccounts(std::move(accounts));
}

void PlatformGraphQlService::Announce(const std::vector<json>& messages) {
    MessagePosted handler;
    {
        std::lock_guard lock(_handlerMutex);
        handler = _messagePosted;
    }
    if (!handler) return;
    for (const json& message : messages) handler(message);
}

std::variant<PlatformCaller, std::string> PlatformGraphQlService::VerifyIdToken(const std::string& token) const {
    const auto claims = _key.Verify(token);
    if (!claims || claims->value("token_use", "") != "id" || claims->value("iss", "") != _tokens.Issuer()) {
        return std::string("Valid authorization header not provided.");
    }
    if (claims->value("exp", std::int64_t{0}) <= NowSeconds()) return std::string("Token has expired.");
    PlatformCaller caller;
    caller.Sub = claims->value("sub", "");
    if (claims->contains("custom:studentId")) caller.StudentId = (*claims)["custom:studentId"].get<std::string>();
    if (claims->contains("email")) caller.Email = (*claims)["email"].get<std::string>();
    return caller;
}

std::int64_t PlatformGraphQlService::QuestionRecordCount(PlatformStore::QuestionRecord kind) {
    std::lock_guard lock(_mutex);
    return _store->QuestionRecordCount(kind);
}

std::string PlatformGraphQlService::PatchStack(const std::string& studentId, const std::string& subject,
                                               const std::optional<std::string>& platformStandardId,
                                               const json& patch) {
    std::lock_guard lock(_mutex);
    return _store->InTransaction([&] { return _store->PatchStack(studentId, subject, platformStandardId, patch); });
}

json PlatformGraphQlService::PostMessage(const std::string& studentId,
                                         const std::optional<std::string>& learningAppName,
                                         const std::string& messageType, const std::string& payload) {
    json message;
    {
        std::lock_guard lock(_mutex);
        message = _store->InTransaction(
            [&] { return _resolvers.PostMessage(studentId, learningAppName, messageType, payload); });
    }
    Announce({message});
    return message;
}

PlatformGraphQlService::Answer PlatformGraphQlService::Serve(const std::string& text, const std::string& authorization,
                                                             const std::string& apiKey) {
    if (auto refused = Platform::Json::CheckLimits(text)) {
        _journal.Record("platform", "(malformed)");
        return {400, ServiceError("MalformedHttpRequestException", "The request body could not be read: " + *refused)};
    }
    const json body = json::parse(text, nullptr, false);
    if (!body.is_object() || !body.contains("query") || !body["query"].is_string()) {
        _journal.Record("platform", "(malformed)");
        return {400, ServiceError("MalformedHttpRequestException",
                                  "The request body must be a JSON object with a \"query\" text.")};
    }
    const std::string operationName = OperationName(body);

    // The raw ID token wins over the API key when both are given, as the hosted service
    // reads them; a scheme word in front of the token makes it no token.
    PlatformCaller caller;
    std::string authMode;
    if (!authorization.empty()) {
        authMode = "idToken";
        if (StartsWithIgnoreCase(authorization, "Bearer ")) {
            _journal.Record("platform", operationName, {{"auth", authMode}, {"refused", "scheme word"}});
            return {401, ServiceError("UnauthorizedException", "Valid authorization header not provided.")};
        }
        auto verified = VerifyIdToken(authorization);
        if (const auto* reason = std::get_if<std::string>(&verified)) {
            _journal.Record("platform", operationName, {{"auth", authMode}, {"refused", *reason}});
            return {401, ServiceError("UnauthorizedException", *reason)};
        }
        caller = std::get<PlatformCaller>(std::move(verified));
    } else if (!apiKey.empty()) {
        authMode = "apiKey";
        if (ApiKey().empty() || apiKey != ApiKey()) {
            _journal.Record("platform", operationName, {{"auth", authMode}, {"refused", "unknown key"}});
            return {401, ServiceError("UnauthorizedException", "You are not authorized to make this call.")};
        }
        caller.ApiKey = true;
    } else {
        _journal.Record("platform", operationName, {{"auth", "none"}, {"refused", "no header"}});
        return {401, ServiceError("UnauthorizedException", "Missing authorization header")};
    }
    _journal.Record("platform", operationName, {{"auth", authMode}});
    if (const auto fault = _journal.TakeFault(operationName)) {
        return {fault->Status, ServiceError(fault->Type.empty() ? "InternalFailure" : fault->Type,
                                            fault->Message.empty() ? "An internal failure occurred." : fault->Message)};
    }

    const std::optional<std::string> requested =
        body.contains("operationName") && body["operationName"].is_string()
            ? std::optional<std::string>(body["operationName"].get<std::string>())
            : std::nullopt;
    // What cannot be read in the request is the caller's fault, not the server's.
    std::variant<GraphQl::PreparedOperation, std::vector<GraphQl::GraphQlError>> prepared;
    try {
        prepared =
            _validator.Prepare(body["query"].get<std::string>(), body.value("variables", json(nullptr)), requested);
    } catch (const std::exception& error) {
        return {400, ServiceError("BadRequestException", error.what())};
    }
    if (auto* errors = std::get_if<std::vector<GraphQl::GraphQlError>>(&prepared)) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const GraphQl::GraphQlError& error : *errors) list.push_back(error.ToJson());
        return {200, {{"data", nullptr}, {"errors", list}}};
    }
    const GraphQl::PreparedOperation& operation = std::get<GraphQl::PreparedOperation>(prepared);
    if (operation.Kind == "subscription") {
        return {400, ServiceError("BadRequestException", "Subscriptions are served over the real-time endpoint.")};
    }

    std::vector<json> posted;
    GraphQl::GraphQlExecutor::Output response;
    {
        std::lock_guard lock(_mutex);
        response = _executor.Execute(operation, [&](const GraphQl::RootField& field) -> json {
            const bool openToKey = field.Definition->HasDirective("aws_api_key");
            const bool openToToken = !openToKey || field.Definition->HasDirective("aws_cognito_user_pools");
            if (caller.ApiKey ? !openToKey : !openToToken) {
                throw GraphQl::FieldFailure(
                    "Not Authorized to access " + field.Name + " on type " + operation.RootType->Name, "Unauthorized");
            }
            std::vector<json> fieldPosted;
            json value = _store->InTransaction([&] { return _resolvers.Resolve(field, caller, fieldPosted); });
            posted.insert(posted.end(), fieldPosted.begin(), fieldPosted.end());
            return value;
        });
    }
    Announce(posted);
    return {200, std::move(response)};
}

void PlatformGraphQlService::Register(httplib::Server& server, StandinServerLimits& limits) {
    limits.AddBoundedRoute("/graphql");
    server.Post("/graphql", [this, &limits](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
        const std::optional<std::string> body = limits.ReadBounded(reader, response);
        if (!body) return;
        Answer answer;
        try {
            answer = Serve(*body, request.get_header_value("Authorization"), request.get_header_value("x-api-key"));
        } catch (const std::exception& error) {
            answer = {500, ServiceError("InternalFailure", error.what())};
        }
        response.status = answer.Status;
        // A text the request brought in may be no UTF-8 (an error names what it was sent):
        // written with replacement characters rather than failing the answer.
        response.set_content(answer.Body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                             JsonType);
    });
    server.Post("/_standin/platform/stacks", [this](const httplib::Request& request, httplib::Response& response) {
        const json body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("studentId") || !body["studentId"].is_string() ||
            !body.contains("patch") || !body["patch"].is_object()) {
            response.status = 400;
            response.set_content("a stack change needs a \"studentId\" and a \"patch\" object", "text/plain");
            return;
        }
        const std::string subject =
            body.contains("subject") && body["subject"].is_string() ? body["subject"].get<std::string>() : "Math";
        const std::optional<std::string> standard =
            body.contains("platformStandardId") && body["platformStandardId"].is_string()
                ? std::optional<std::string>(body["platformStandardId"].get<std::string>())
                : std::nullopt;
        try {
            const std::string checksum =
                PatchStack(body["studentId"].get<std::string>(), subject, standard, body["patch"]);
            response.set_content(json{{"checksum", checksum}}.dump(), JsonType);
        } catch (const std::exception& error) {
            response.status = 400;
            response.set_content(error.what(), "text/plain");
        }
    });
    server.Post("/_standin/platform/messages", [this](const httplib::Request& request, httplib::Response& response) {
        const json body = json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("studentId") || !body["studentId"].is_string() ||
            !body.contains("messageType") || !body["messageType"].is_string()) {
            response.status = 400;
            response.set_content("a message needs a \"studentId\" and a \"messageType\"", "text/plain");
            return;
        }
        const json payload = body.value("payload", json::object());
        const std::optional<std::string> learningAppName =
            body.contains("learningAppName") && body["learningAppName"].is_string()
                ? std::optional<std::string>(body["learningAppName"].get<std::string>())
                : std::nullopt;
        try {
            const json message = PostMessage(body["studentId"].get<std::string>(), learningAppName,
                                             body["messageType"].get<std::string>(),
                                             payload.is_string() ? payload.get<std::string>() : payload.dump());
            response.set_content(message.dump(), JsonType);
        } catch (const std::exception& error) {
            response.status = 400;
            response.set_content(error.what(), "text/plain");
        }
    });
}

}  // namespace Tools::Standin
