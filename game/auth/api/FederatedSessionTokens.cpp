/*
 * Turns a remembered session into one JSON object and back. FromCognitoUserSession joins a
 * user-pool session with its provider, ToJson writes the result, and FromJson rebuilds it, handing
 * each member to ReadToken or ReadTime. Both directions use LocalIsoDateTime for the times, so a
 * change of format there also affects sessions already stored. Text that does not fit ends in
 * Malformed, whose exception says what is wrong without quoting the content.
 */
#include "game/auth/api/FederatedSessionTokens.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/auth/api/LocalIsoDateTime.h"

namespace Game::Auth {

namespace {

using Json = nlohmann::json;

// Errors name the member, never its value: the values are tokens.
[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error("The stored session tokens are malformed: " + what);
}

// Leaves token untouched when the member is missing or null, so the caller's default stands; a
// value of another type is refused, not converted.
void ReadToken(const Json& document, const char* name, std::string& token) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null()) return;
    if (!found->is_string()) Malformed(std::string("\"") + name + "\" is not a string");
    token = found->get<std::string>();
}

void ReadTime(const Json& document, const char* name, Base::Results::UtcDateTime& time) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null()) return;
    if (!found->is_string()) Malformed(std::string("\"") + name + "\" is not a date-time text");
    const auto parsed = LocalIsoDateTime::Parse(found->get_ref<const std::string&>());
    if (!parsed) Malformed(std::string("\"") + name + "\" is not an ISO 8601 date-time");
    time = *parsed;
}

}  // namespace

FederatedSessionTokens FederatedSessionTokens::FromCognitoUserSession(FederatedProvider provider,
                                                                      const UserSessionTokens& session) {
    FederatedSessionTokens tokens;
    // The cast assigns the base part alone, which copies every field of the plain session and
    // leaves Provider to be set separately.
    static_cast<UserSessionTokens&>(tokens) = session;
    tokens.Provider = provider;
    return tokens;
}

bool FederatedSessionTokens::IsValid() const { return IsValid(Base::Results::UtcNow()); }

std::string FederatedSessionTokens::ToJson() const {
    Json document = Json::object();
    document["Provider"] = static_cast<int>(Provider);
    document["IdToken"] = IdToken;
    document["AccessToken"] = AccessToken;
    document["RefreshToken"] = RefreshToken;
    document["ExpirationTime"] = LocalIsoDateTime::Format(ExpirationTime);
    document["IssuedTime"] = LocalIsoDateTime::Format(IssuedTime);
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw here.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

FederatedSessionTokens FederatedSessionTokens::FromJson(std::string_view text) {
    // Parsing without exceptions yields a discarded value on bad text. The library's own parse
    // error can quote the input, which here holds tokens.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) Malformed("not JSON");
    if (!document.is_object()) Malformed("not a JSON object");
    FederatedSessionTokens tokens;
    if (const auto found = document.find("Provider"); found != document.end() && !found->is_null()) {
        if (!found->is_number_integer()) Malformed("\"Provider\" is not a whole number");
        // Read in a wide type before the range check: 4294967297 cut to 32 bits would become 1 and
        // pass as Apple.
        const auto provider = found->get<long long>();
        if (provider < static_cast<int>(FederatedProvider::None) ||
            provider > static_cast<int>(FederatedProvider::Google)) {
            Malformed("\"Provider\" names no provider");
        }
        tokens.Provider = static_cast<FederatedProvider>(provider);
    }
    ReadToken(document, "IdToken", tokens.IdToken);
    ReadToken(document, "AccessToken", tokens.AccessToken);
    ReadToken(document, "RefreshToken", tokens.RefreshToken);
    ReadTime(document, "ExpirationTime", tokens.ExpirationTime);
    ReadTime(document, "IssuedTime", tokens.IssuedTime);
    return tokens;
}

}  // namespace Game::Auth
