#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::PlatformData {

// How a GraphQL request is authorised: the signed-in user's Cognito ID token in the
// "Authorization" header, or the AppSync API key in "x-api-key". Stored as a number in
// the content; any other number is refused where a request is built.
enum class GraphQlAuthType : int { AuthorizationBearer = 0, ApiKey = 1 };

// One configured GraphQL operation: its document (sent as "query") and its auth type.
struct GraphQlRequestInfo {
    GraphQlAuthType AuthType = GraphQlAuthType::AuthorizationBearer;
    std::string Query;
    // False for operations that spend or create something on the server: a failed
    // answer does not prove nothing happened there, so the call is sent once.
    bool IsRetryable = true;
};

KORVO_JSON_MEMBERS(GraphQlRequestInfo, Platform::Json::Member("AuthType", &GraphQlRequestInfo::AuthType),
                   Platform::Json::Member("Query", &GraphQlRequestInfo::Query),
                   Platform::Json::Member("IsRetryable", &GraphQlRequestInfo::IsRetryable))

}  // namespace Game::PlatformData
