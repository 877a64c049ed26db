#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"

namespace Platform::Services::Testing {

// The client the stand-in's user pool issues its ID tokens to.
inline constexpr const char* ClientId = "korvo-local-client";

// The stand-in on 127.0.0.1 for the whole test binary: it serves the key set the tokens
// are checked against. Started once (making its RSA key is the slow part) and left
// running until the process ends.
inline Tools::Standin::StandinServer& Standin() {
    static Tools::Standin::StandinServer* server = [] {
        auto* made = new Tools::Standin::StandinServer({KORVO_STANDIN_FIXTURES, 0});
        made->Start();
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
