#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Document.h"

namespace Game::PlatformData {

// Reads the "path" arrays of GraphQL errors. A GraphQL path names list positions by
// number ("items", 0, "name"), so numbers are taken as their decimal text instead of
// failing the whole response; JSON null is no list, a null element an empty text.
// Anything else (an object, a flag) is a Platform::Json::JsonError.
class JsonTextArray {
public:
    static std::optional<std::vector<std::string>> Read(const Platform::Json::Document& json);
};

}  // namespace Game::PlatformData
