#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::PlatformData {

// Documents bound to one GraphQL endpoint; none is configured at present.
struct EnvironmentBasedQuerySet {
    std::string TargetEnvironmentGraphQlEndpoint;
    std::string RecommendedBlockQuery;
    std::string CreateQuizQuery;
    std::string ListStudentUsersQuery;
    std::string GetMapPercentileChartDataPointsQuery;

    // True for a blank target and for a target equal to the endpoint (ordinal).
    bool ShouldUse(const std::optional<std::string>& graphqlEndpoint) const;
};

}  // namespace Game::PlatformData
