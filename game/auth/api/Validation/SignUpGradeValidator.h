#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/IDataValidator.h"
#include "game/auth/api/SignUpConfig.h"

namespace Game::Auth {

// The chosen grade must be one of the configured sign-up grades (an index into them).
class SignUpGradeValidator final : public IDataValidator<int> {
public:
    static constexpr std::string_view InvalidGradeError = "* Select an option from the available ones.";

    // Resolves the SignUpConfig.
    explicit SignUpGradeValidator(Platform::Di::IObjectResolver& resolver);
    explicit SignUpGradeValidator(std::shared_ptr<Game::Auth::SignUpConfig> config);

    DataValidationResult Validate(const int& input) const override;

private:
    std::shared_ptr<Game::Auth::SignUpConfig> _config;
};

}  // namespace Game::Auth
