#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/auth/api/IDataValidator.h"

namespace Game::Auth {

// A text field must hold something: not absent, not empty, not only white space.
class DataExistsValidator : public IDataValidator<std::optional<std::string>> {
public:
    static constexpr std::string_view RequiredError = "* This field is required";

    DataValidationResult Validate(const std::optional<std::string>& input) const override;
};

}  // namespace Game::Auth
