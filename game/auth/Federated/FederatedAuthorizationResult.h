#pragma once

#include <optional>
#include <string>

#include "base/utils/StringUtils.h"

namespace Game::Auth {

// What the link back from the hosted sign-in page brought: each member none when absent.
struct FederatedAuthorizationResult {
    std::optional<std::string> Code;
    std::optional<std::string> State;
    std::optional<std::string> Error;
    std::optional<std::string> ErrorDescription;

    bool IsSuccess() const {
        using Base::Utils::StringUtils;
        return StringUtils::IsNullOrWhiteSpace(Error.value_or("")) &&
               StringUtils::IsNullOrWhiteSpace(ErrorDescription.value_or(""));
    }
};

}  // namespace Game::Auth
