#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonError.h"
#include "base/results/UtcDateTime.h"

namespace Game::PlatformData {

// ISO 8601 texts of the platform's dates: "2024-03-05T14:07:09.25Z". The zone is "Z" or an
// offset (+02:00, -0500), which is taken away to give the UTC instant; a text without a
// zone is read as UTC, since the platform writes UTC only. A date alone is its midnight.
// Fractions beyond 100 ns are dropped. Anything else is none.
std::optional<Base::Results::UtcDateTime> ParseIsoDateTime(std::string_view text);

// The round-trip form: seconds always, the fraction only as far as it is not zero, "Z".
std::string FormatIsoDateTime(Base::Results::UtcDateTime time);

}  // namespace Game::PlatformData

// Date-times travel as ISO 8601 texts; a text that is no date-time fails the read with
// "String '<text>' was not recognized as a valid DateTime." (null reads as no value
// through std::optional).
template <>
struct nlohmann::adl_serializer<Base::Results::UtcDateTime> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, const Base::Results::UtcDateTime& time) {
        json = Game::PlatformData::FormatIsoDateTime(time);
    }

    template <typename BasicJson>
    static void from_json(const BasicJson& json, Base::Results::UtcDateTime& time) {
        if (!json.is_string()) {
            throw Platform::Json::JsonError(std::string("Expected a date-time text, got ") + json.type_name());
        }
        const auto& text = json.template get_ref<const typename BasicJson::string_t&>();
        const auto parsed = Game::PlatformData::ParseIsoDateTime(text);
        if (!parsed) throw Platform::Json::JsonError("String '" + text + "' was not recognized as a valid DateTime.");
        time = *parsed;
    }
};
