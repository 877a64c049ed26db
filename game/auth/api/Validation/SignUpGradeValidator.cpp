#include "game/auth/api/Validation/SignUpGradeValidator.h"

#include <string>

namespace Game::Auth {

SignUpGradeValidator::SignUpGradeValidator(Platform::Di::IObjectResolver& resolver)
    : SignUpGradeValidator(resolver.Resolve<Game::Auth::SignUpConfig>()) {}

SignUpGradeValidator::SignUpGradeValidator(std::shared_ptr<Game::Auth::SignUpConfig> config)
    : _config(std::move(config)) {}

DataValidationResult SignUpGradeValidator::Validate(const int& input) const {
    const std::size_t grades = _config ? _config->Grades.size() : 0;
    if (input >= 0 && static_cast<std::size_t>(input) < grades) return DataValidationResult::Valid();
    return DataValidationResult::Invalid(std::string(InvalidGradeError));
}

}  // namespace Game::Auth
