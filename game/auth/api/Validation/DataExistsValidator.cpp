#include "game/auth/api/Validation/DataExistsValidator.h"

#include "base/utils/StringUtils.h"

namespace Game::Auth {

DataValidationResult DataExistsValidator::Validate(const std::optional<std::string>& input) const {
    if (!input || Base::Utils::StringUtils::IsNullOrWhiteSpace(*input)) {
        return DataValidationResult::Invalid(std::string(RequiredError));
    }
    return DataValidationResult::Valid();
}

}  // namespace Game::Auth
