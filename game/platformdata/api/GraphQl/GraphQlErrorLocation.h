#pragma once

#include <cstdint>

#include "Platform/Json/Json.h"

namespace Game::PlatformData {

// A position in the operation document that a GraphQL error points at.
class GraphQlErrorLocation {
public:
    std::int64_t Line = 0;
    std::int64_t Column = 0;
    Platform::Json::Document SourceName;  // any JSON the server sends; null when absent
};

KORVO_JSON_MEMBERS(GraphQlErrorLocation, Platform::Json::Member("line", &GraphQlErrorLocation::Line),
                   Platform::Json::Member("column", &GraphQlErrorLocation::Column),
                   Platform::Json::Member("sourceName", &GraphQlErrorLocation::SourceName))

}  // namespace Game::PlatformData
