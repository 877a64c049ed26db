#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/auth/api/Validation/DataExistsValidator.h"
#include "game/auth/api/Validation/EmailValidatorOptions.h"

namespace Game::Auth {

// An e-mail address must be given and look like one: a local part, one at sign and a
// domain with a dot inside it, nothing of it white space; an international domain is
// judged in its Punycode form.
class EmailValidator final : public DataExistsValidator {
public:
    static constexpr std::string_view InvalidFormatError = "* Invalid email format";

    explicit EmailValidator(EmailValidatorOptions options = {}) : _options(options) {}

    // A blank text fails as its base does ("* This field is required").
    DataValidationResult Validate(const std::optional<std::string>& input) const override;

    // One linear scan, no regular expression: a long text costs its length and nothing
    // can run away, so no time limit is needed.
    static bool IsValidEmail(std::string_view email, const EmailValidatorOptions& options = {});

private:
    EmailValidatorOptions _options;
};

}  // namespace Game::Auth
