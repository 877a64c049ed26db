#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/GraphQl/GraphQlError.h"

namespace Game::PlatformData {

// The body of a GraphQL response: "data" (none when absent or null) and "errors"
// (none when absent; a null entry stays a null pointer).
template <typename TDataHolder>
class GraphQlQueryResult {
public:
    std::optional<std::vector<std::shared_ptr<GraphQlError>>> Errors;
    std::shared_ptr<TDataHolder> Data;
};

// Responses are read as the codebase's Document; a body that is not a JSON object is a
// Platform::Json::JsonError.
template <typename TDataHolder>
void from_json(const Platform::Json::Document& json, GraphQlQueryResult<TDataHolder>& value) {
    if (!json.is_object()) {
        throw Platform::Json::JsonError(std::string("Expected a GraphQL response object, got ") + json.type_name());
    }
    const auto errors = json.find("errors");
    if (errors != json.end()) errors->get_to(value.Errors);
    const auto data = json.find("data");
    if (data != json.end()) data->get_to(value.Data);
}

}  // namespace Game::PlatformData
