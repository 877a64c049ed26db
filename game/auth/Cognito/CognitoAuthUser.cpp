/*
 * Answers questions about the signed-in user from the attributes the pool returned. The named
 * getters and IsAdmin all go through TryGetUserAttribute with a fixed key, and the output is reset
 * before any check, so a failed lookup never leaves an old value behind.
 */
#include "game/auth/Cognito/CognitoAuthUser.h"

#include "base/utils/StringUtils.h"

namespace Game::Auth {

using Base::Utils::StringUtils;

bool CognitoAuthUser::TryGetUserAttribute(std::string_view attributeName,
                                          std::optional<std::string>& attributeValue) const {
    attributeValue.reset();
    if (StringUtils::IsNullOrWhiteSpace(attributeName) || !_attributes) return false;
    const auto found = _attributes->find(attributeName);
    if (found == _attributes->end()) return false;
    // The stored value may itself be absent: the result is then true with an empty output, which
    // is why IsAdmin tests role again.
    attributeValue = found->second;
    return true;
}

bool CognitoAuthUser::TryGetUserId(std::optional<std::string>& userId) const {
    return TryGetUserAttribute(UserIdAttribute, userId);
}

bool CognitoAuthUser::TryGetStudentId(std::optional<std::string>& studentId) const {
    return TryGetUserAttribute(StudentIdAttribute, studentId);
}

bool CognitoAuthUser::TryGetUserPreferredName(std::optional<std::string>& userName) const {
    return TryGetUserAttribute(PreferredNameAttribute, userName);
}

bool CognitoAuthUser::TryGetUserEmail(std::optional<std::string>& userEmail) const {
    return TryGetUserAttribute(EmailAttribute, userEmail);
}

bool CognitoAuthUser::IsAdmin() const {
    std::optional<std::string> role;
    if (!TryGetUserAttribute(RoleAttribute, role) || !role || StringUtils::IsNullOrWhiteSpace(*role)) return false;
    std::string lower = *role;
    // Folds ASCII letters only, whatever the locale; "ADMIN" matches, " admin" does not, as
    // nothing is trimmed.
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower == "admin";
}

bool CognitoAuthUser::TryGetPlayerId(std::optional<std::string>& playerId) const {
    playerId.reset();
    return false;
}

}  // namespace Game::Auth
