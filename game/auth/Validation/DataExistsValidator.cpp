/*
 * Accepts input that holds more than white space; a missing value is tested first, since
 * dereferencing an empty optional is undefined.
 */
#include "game/auth/Validation/DataExistsValidator.h"

#include "base/utils/StringUtils.h"

namespace Runtime::Validation {

DataValidationResult DataExistsValidator::Validate(const std::optional<std::string>& input) const {
    if (!input || Runtime::Utils::StringUtils::IsNullOrWhiteSpace(*input)) {
        return DataValidationResult::Invalid(std::string(RequiredError));
    }
    return DataValidationResult::Valid();
}

}  // namespace Runtime::Validation
