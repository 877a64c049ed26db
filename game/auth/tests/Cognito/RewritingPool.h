#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Testing/LoopbackHttpServer.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Game::Auth::Testing {

// A user pool and hosted sign-in domain in front of the stand-in on 127.0.0.1: every call
// goes on to the stand-in as it came, and every JSON answer of 200 comes back through the
// test's rewrite (a pool that leaves ExpiresIn out, one that swaps the ID and access
// tokens). Errors and redirects come back as they are.
class RewritingPool {
public:
    using Rewrite = std::function<void(nlohmann::json& answer)>;

    RewritingPool(std::string standinBaseUrl, Rewrite rewrite)
        : _standin(std::move(standinBaseUrl)), _rewrite(std::move(rewrite)) {
        // One request per connection: a connection the client keeps open would hold the
        // server's stop for its whole keep-alive wait.
        _server.Server().set_keep_alive_max_count(1);
        _server.Server().Post(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Forward(request, response); });
        _server.Server().Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Forward(request, response); });
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_server.Port()); }

    // The rewrites of the tests: the answer says nothing of when its session ends.
    static void DropExpiresIn(nlohmann::json& answer) {
        if (answer.contains("AuthenticationResult")) answer["AuthenticationResult"].erase("ExpiresIn");
        answer.erase("expires_in");
    }
    // The answer gives each of its two tokens as the other.
    static void SwapTokens(nlohmann::json& answer) {
        nlohmann::json& result = answer.contains("AuthenticationResult") ? answer["AuthenticationResult"] : answer;
        const char* id = answer.contains("AuthenticationResult") ? "IdToken" : "id_token";
        const char* access = answer.contains("AuthenticationResult") ? "AccessToken" : "access_token";
        if (result.contains(id) && result.contains(access)) std::swap(result[id], result[access]);
    }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client(_standin);
        client.set_follow_location(false);
        client.set_url_encode(false);
        httplib::Headers headers;
        if (request.has_header("X-Amz-Target"))
            headers.emplace("X-Amz-Target", request.get_header_value("X-Amz-Target"));
        const std::string type = request.get_header_value("Content-Type");
        httplib::Result answer = request.method == "GET" ? client.Get(request.target, headers)
                                                         : client.Post(request.target, headers, request.body, type);
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        for (const char* name : {"Location", "x-amzn-ErrorType"}) {
            if (answer->has_header(name)) response.set_header(name, answer->get_header_value(name));
        }
        const std::string answerType = answer->get_header_value("Content-Type");
        auto body = nlohmann::json::parse(answer->body, nullptr, false);
        if (answer->status != 200 || !body.is_object()) {
            response.set_content(answer->body, answerType);
            return;
        }
        _rewrite(body);
        response.set_content(body.dump(), answerType);
    }

    std::string _standin;
    Rewrite _rewrite;
    Platform::Testing::LoopbackHttpServer _server;
};

// The stand-in's fixtures with another lifetime of the tokens the pool issues, in a
// folder of their own for as long as this lives.
class FixturesWithTokenLifetime {
public:
    explicit FixturesWithTokenLifetime(int seconds) {
        std::filesystem::copy(KORVO_STANDIN_FIXTURES, _folder.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path signIn = _folder.Path() / "signin.json";
        nlohmann::json fixture = nlohmann::json::parse(std::ifstream(signIn));
        fixture["TokenLifetimeSeconds"] = seconds;
        std::ofstream(signIn) << fixture.dump(2);
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    Tools::Standin::Testing::ScratchDirectory _folder;
};

}  // namespace Game::Auth::Testing
