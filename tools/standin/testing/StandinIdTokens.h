/*
 * Makes signed ID tokens in-process, without a sign-in request: For takes the key and the issuer
 * of a running server and passes them to Sign, which dates the claims from the present and signs
 * them.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"

namespace Tools::Standin::Testing {

// ID tokens as the stand-in's user pool issues them, made in-process for any student and
// lifetime (a negative one gives a token that has already expired).
class StandinIdTokens {
public:
    static std::string For(const StandinServer& server, const std::optional<std::string>& studentId,
                           std::int64_t lifetimeSeconds = 3600, const std::string& email = "student@example.org") {
        return Sign(server.Key(), server.Issuer(), studentId, lifetimeSeconds, email, "id");
    }

    // Called directly, this lets a test choose the key, the issuer or token_use itself, where For
    // fixes all three.
    static std::string Sign(const SigningKey& key, const std::string& issuer,
                            const std::optional<std::string>& studentId, std::int64_t lifetimeSeconds,
                            const std::string& email, const std::string& tokenUse) {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // Student "ada" gives sub "sub-ada", no student gives "sub-server"; a lifetime of -60 puts
        // exp a minute before iat.
        nlohmann::json claims = {{"sub", "sub-" + studentId.value_or("server")},
                                 {"aud", "korvo-local-client"},
                                 {"iss", issuer},
                                 {"token_use", tokenUse},
                                 {"email", email},
                                 {"iat", now},
                                 {"auth_time", now},
                                 {"exp", now + lifetimeSeconds}};
        // Without a student the claim is left out, not sent as null.
        if (studentId) claims["custom:studentId"] = *studentId;
        return key.Sign(claims);
    }
};

}  // namespace Tools::Standin::Testing
