/*
 * Treats stored sign-in details as usable when email and password are both present and neither is
 * blank; the password is not read once the email fails.
 */
#include "backend/Auth/IAuthenticationStore.h"

#include "core/Utils/StringUtils.h"

namespace Runtime::Auth {

bool IAuthenticationStore::IsValid() const {
    const auto email = Email();
    if (!email || Runtime::Utils::StringUtils::IsNullOrWhiteSpace(*email)) return false;
    const auto password = Password();
    return password && !Runtime::Utils::StringUtils::IsNullOrWhiteSpace(*password);
}

}  // namespace Runtime::Auth
