#include "game/auth/api/IAuthenticationStore.h"

#include "base/utils/StringUtils.h"

namespace Runtime::Auth {

bool IAuthenticationStore::IsValid() const {
    const auto email = Email();
    if (!email || Runtime::Utils::StringUtils::IsNullOrWhiteSpace(*email)) return false;
    const auto password = Password();
    return password && !Runtime::Utils::StringUtils::IsNullOrWhiteSpace(*password);
}

}  // namespace Runtime::Auth
