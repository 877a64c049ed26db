/*
 * Reads one validation error from JSON and renders it as a line for people. The path is read apart
 * from the other members because its elements may be numbers, which JsonTextArray turns into text.
 */
#include "game/platformdata/api/GraphQl/ValidationError.h"

#include "Platform/Json/Json.h"
#include "game/platformdata/api/GraphQl/JsonTextArray.h"

namespace Game::PlatformData {

namespace {

// GraphQL names are ASCII ([_A-Za-z][_0-9A-Za-z]*), so ASCII upper-casing is the whole rule.
std::string Capitalised(std::string element) {
    if (!element.empty() && element[0] >= 'a' && element[0] <= 'z') {
        element[0] = static_cast<char>(element[0] - 'a' + 'A');
    }
    return element;
}

}  // namespace

std::string ValidationError::GetHumanString() const {
    const std::string message = Message.value_or("");
    // An absent and an empty path are treated alike, so no message starts with a bare ": ".
    if (!Path || Path->empty()) return message;
    std::string text;
    for (std::size_t i = 0; i < Path->size(); ++i) {
        if (i > 0) text += ',';
        // Digits pass through unchanged: path "items", "0" with message "bad" gives "Items,0:
        // bad". An empty element still gets its comma.
        text += Capitalised((*Path)[i]);
    }
    return text + ": " + message;
}

void from_json(const Platform::Json::Document& json, ValidationError& value) {
    using Platform::Json::Member;
    const auto members =
        std::make_tuple(Member("code", &ValidationError::Code), Member("minimum", &ValidationError::Minimum),
                        Member("type", &ValidationError::Type), Member("inclusive", &ValidationError::Inclusive),
                        Member("exact", &ValidationError::Exact), Member("message", &ValidationError::Message));
    Platform::Json::ReadMembers(json, value, members);
    const auto path = json.find("path");
    // JSON null clears Path, while an absent key leaves it as it was.
    if (path != json.end()) value.Path = JsonTextArray::Read(*path);
}

}  // namespace Game::PlatformData
