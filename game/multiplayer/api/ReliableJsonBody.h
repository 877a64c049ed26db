#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace Game::Multiplayer {

// A reliable-data body that is a JSON object in UTF-8, as another peer sent it: the object,
// or none with why ("it is not UTF-8", "it is not a JSON object") for anything else.
std::optional<nlohmann::json> ParseReliableJsonObject(std::span<const std::uint8_t> body, std::string& why);

}  // namespace Game::Multiplayer
