/*
 * Lets the account dialogs read and fill their form fields without checking first whether a field
 * exists. Each helper resolves its handle once and falls back to an empty text, -1 or no action
 * when nothing is there. The grade helpers share one convention: a dropdown index is a position in
 * the configuration's Grades, so the same configuration must be used for filling the list and for
 * turning a choice back into its value.
 */
#include "game/account/Auth/AuthFormFields.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/auth/api/Validation/DataExistsValidator.h"

namespace Game::Account {

std::string AuthFormFields::Text(const Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField>& field) {
    const Game::UI::ExtendedInputField* input = field.Get();
    return input != nullptr ? input->GetText() : std::string();
}

// Asks the validator and inverts its answer, so a text is blank here exactly when a required field
// would reject it.
bool AuthFormFields::IsBlank(std::string_view text) {
    // The same rule as the required-field check.
    return !Game::Auth::DataExistsValidator().Validate(std::string(text)).IsValid;
}

int AuthFormFields::Grade(const Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown>& dropdown) {
    const Game::UI::ExtendedDropdown* grades = dropdown.Get();
    // Values below -1 are raised to -1, leaving callers one "nothing chosen" value to test for.
    return grades != nullptr ? std::max(grades->GetValue(), -1) : -1;
}

void AuthFormFields::SetValidator(const Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField>& field,
                                  std::shared_ptr<const Game::UI::ExtendedInputField::Validator> validator) {
    // With no field the validator is simply dropped.
    if (Game::UI::ExtendedInputField* input = field.Get()) input->SetValidator(std::move(validator));
}

void AuthFormFields::FillGrades(const Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown>& dropdown,
                                const Game::Auth::SignUpConfig& config) {
    Game::UI::ExtendedDropdown* grades = dropdown.Get();
    if (grades == nullptr) return;
    grades->ClearOptions();
    std::vector<Platform::Ui::Dropdown::OptionData> options;
    options.reserve(config.Grades.size());
    // The order of Grades is kept, which is what makes an option's index usable in GradeValue.
    for (const Game::Auth::Grade& grade : config.Grades) options.push_back({grade.Name, nullptr});
    grades->SetOptions(std::move(options));
    // Comes after the options are in, so whatever selection the new list brought is cleared and
    // the student has to choose.
    grades->SetValue(-1);
}

std::string AuthFormFields::GradeValue(const Game::Auth::SignUpConfig& config, int index) {
    // Covers "nothing chosen" and an index past the end: with three grades, 2 gives the third
    // one's Value, while -1 and 3 give an empty text.
    if (index < 0 || static_cast<std::size_t>(index) >= config.Grades.size()) return {};
    return config.Grades[static_cast<std::size_t>(index)].Value;
}

void AuthFormFields::SetObjectsActive(
    const std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>>& objects, bool active) {
    std::vector<Platform::Engine::GameObject*> pointers;
    pointers.reserve(objects.size());
    // Dead or empty handles become null pointers here and are left for the call below to skip.
    for (const auto& handle : objects) pointers.push_back(handle.Get());
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(pointers, active);
}

}  // namespace Game::Account
