/*
 * Converts a JSON array into a list of strings, one per element and in order, or throws at the
 * first element it cannot take.
 */
#include "game/platformdata/api/GraphQl/JsonTextArray.h"

#include "Platform/Json/JsonError.h"

namespace Game::PlatformData {

std::optional<std::vector<std::string>> JsonTextArray::Read(const Platform::Json::Document& json) {
    // Must precede the array check, which would reject null. An empty array still gives a list,
    // just one without elements.
    if (json.is_null()) return std::nullopt;
    if (!json.is_array())
        throw Platform::Json::JsonError(std::string("Expected an array of texts, got ") + json.type_name());
    std::vector<std::string> texts;
    texts.reserve(json.size());
    for (const auto& element : json) {
        if (element.is_string()) texts.push_back(element.get<std::string>());
        else if (element.is_number()) texts.push_back(element.dump());
        else if (element.is_null()) texts.emplace_back();
        else throw Platform::Json::JsonError(std::string("Expected a text in the array, got ") + element.type_name());
    }
    return texts;
}

}  // namespace Game::PlatformData
