#pragma once

#include "game/auth/api/DataValidationResult.h"

namespace Game::Auth {

// Checks one form field's value before anything is sent; never throws for an input.
template <typename T>
class IDataValidator {
public:
    virtual ~IDataValidator() = default;
    virtual DataValidationResult Validate(const T& input) const = 0;
};

}  // namespace Game::Auth
