/*
 * Judges whether the stored e-mail and password can be used, and wipes both when remember-me is
 * off, working only through the accessors a derived class supplies.
 */
#include "game/auth/api/IAuthenticationStore.h"

#include "base/utils/StringUtils.h"

namespace Game::Auth {

bool IAuthenticationStore::IsValid() const {
    const auto email = Email();
    if (!email || Base::Utils::StringUtils::IsNullOrWhiteSpace(*email)) return false;
    const auto password = Password();
    return password && !Base::Utils::StringUtils::IsNullOrWhiteSpace(*password);
}

void IAuthenticationStore::ForgetUnrememberedCredentials() {
    if (RememberMe()) return;
    SetEmail(std::nullopt);
    SetPassword(std::nullopt);
}

}  // namespace Game::Auth
