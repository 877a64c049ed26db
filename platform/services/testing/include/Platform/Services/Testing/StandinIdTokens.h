#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"

namespace Platform::Services::Testing {

// The client the stand-in's user pool issues its ID tokens to.
inline constexpr const char* ClientId = "korvo-local-client";

// The stand-in on 127.0.0.1 for the whole test binary: it serves the key set the tokens
// are checked against. Started once (making its RSA key is the slow part) and stopped when
// the test run ends, before the process exits: the HTTP library's own statics, made as it
// first served, are freed at exit, and a worker of the server still waiting on a kept-alive
// connection then would read what the exit frees.
inline Tools::Standin::StandinServer& Standin() {
    class StopAtTheEnd : public ::testing::Environment {
    public:
        explicit StopAtTheEnd(Tools::Standin::StandinServer& server) : _server(server) {}
        void TearDown() override { _server.Stop(); }

    private:
        Tools::Standin::StandinServer& _server;
    };
    static Tools::Standin::StandinServer* server = [] {
        auto* made = new Tools::Standin::StandinServer({KORVO_STANDIN_FIXTURES, 0});
        made->Start();
        ::testing::AddGlobalTestEnvironment(new StopAtTheEnd(*made));
        return made;
    }();
    return *server;
}

inline std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// An ID token as the user pool issues it for the subject, any claim replaced (null
// removes it).
inline std::string MintIdToken(const std::string& subject, const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json claims = {{"sub", subject},    {"aud", ClientId},     {"iss", Standin().Issuer()},
                             {"token_use", "id"}, {"iat", NowSeconds()}, {"exp", NowSeconds() + 3600}};
    for (const auto& [name, value] : changes.items()) {
        if (value.is_null()) claims.erase(name);
        else claims[name] = value;
    }
    return Standin().Key().Sign(claims);
}

}  // namespace Platform::Services::Testing
