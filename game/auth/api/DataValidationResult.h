#pragma once

#include <optional>
#include <string>

namespace Game::Auth {

// A validator's answer: whether the input passes, and the text the form shows under the
// field when it does not (none when it passes).
struct DataValidationResult {
    bool IsValid = true;
    std::optional<std::string> Error;

    static DataValidationResult Valid() { return {true, std::nullopt}; }
    static DataValidationResult Invalid(std::string error) { return {false, std::move(error)}; }
};

}  // namespace Game::Auth
