#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Account {

// Small reads and writes of the account forms' fields that treat an absent field as an
// empty one.
class AuthFormFields {
public:
    static std::string Text(const Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField>& field);
    // Empty or only white space.
    static bool IsBlank(std::string_view text);
    // The chosen index; -1 when nothing is chosen or there is no dropdown.
    static int Grade(const Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown>& dropdown);
    static void SetValidator(const Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField>& field,
                             std::shared_ptr<const Game::UI::ExtendedInputField::Validator> validator);
    // One option per configured grade, in order, its name shown; then nothing chosen.
    static void FillGrades(const Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown>& dropdown,
                           const Game::Auth::SignUpConfig& config);
    // The Value of the grade at the index; empty for no grade.
    static std::string GradeValue(const Game::Auth::SignUpConfig& config, int index);
    // Null entries skipped; an object changes only when its state differs.
    static void SetObjectsActive(
        const std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>>& objects, bool active);
};

}  // namespace Game::Account
