/*
 * Converts a cursor entry to and from JSON, with the hotspot as a nested object of x and y.
 * Writing emits every key, while reading accepts a partial object: a missing or null Texture,
 * Hotspot or UwpId leaves that field as the caller passed it.
 */
#include "game/startup/api/Config/CursorConfig.h"

#include "Platform/Json/JsonError.h"
#include "Platform/Json/Scalars.h"

namespace Game::Startup {

void to_json(Platform::Json::Document& json, const CursorConfigMetadata& cursor) {
    json = Platform::Json::Document::object();
    json["Texture"] = cursor.Texture;
    json["Hotspot"] = {{"x", Platform::Json::FloatToNumber(cursor.Hotspot.x)},
                       {"y", Platform::Json::FloatToNumber(cursor.Hotspot.y)}};
    json["UwpId"] = cursor.UwpId;
}

void from_json(const Platform::Json::Document& json, CursorConfigMetadata& cursor) {
    if (!json.is_object()) throw Platform::Json::JsonError(std::string("Expected an object, got ") + json.type_name());
    if (const auto texture = json.find("Texture"); texture != json.end() && !texture->is_null()) {
        texture->get_to(cursor.Texture);
    }
    if (const auto hotspot = json.find("Hotspot"); hotspot != json.end() && !hotspot->is_null()) {
        // Texture may already be assigned here, so a caller that catches the error can hold a
        // partly filled cursor.
        if (!hotspot->is_object()) throw Platform::Json::JsonError("Hotspot: expected an object with x and y");
        // Each coordinate is read on its own: a hotspot with just x = 4 sets x and keeps the
        // previous y.
        if (const auto x = hotspot->find("x"); x != hotspot->end())
            cursor.Hotspot.x = static_cast<float>(x->get<double>());
        if (const auto y = hotspot->find("y"); y != hotspot->end())
            cursor.Hotspot.y = static_cast<float>(y->get<double>());
    }
    if (const auto uwpId = json.find("UwpId"); uwpId != json.end() && !uwpId->is_null()) uwpId->get_to(cursor.UwpId);
}

}  // namespace Game::Startup
