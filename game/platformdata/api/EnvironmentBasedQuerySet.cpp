#include "game/platformdata/api/EnvironmentBasedQuerySet.h"

#include "Platform/Json/Scalars.h"

namespace Game::PlatformData {

bool EnvironmentBasedQuerySet::ShouldUse(const std::optional<std::string>& graphqlEndpoint) const {
    if (Platform::Json::IsBlank(TargetEnvironmentGraphQlEndpoint)) return true;
    return graphqlEndpoint && *graphqlEndpoint == TargetEnvironmentGraphQlEndpoint;
}

}  // namespace Game::PlatformData
