#pragma once

namespace Game::PlatformData {

// How a GraphQL request is authorised: the signed-in user's Cognito ID token in the
// "Authorization" header, or the AppSync API key in "x-api-key". Stored as a number in
// the content; any other number is refused where a request is built.
enum class GraphQlAuthType : int { AuthorizationBearer = 0, ApiKey = 1 };

}  // namespace Game::PlatformData
