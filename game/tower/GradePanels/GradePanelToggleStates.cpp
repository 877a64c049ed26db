/*
 * Keeps one on/off flag per student and grade name in a nested map.
 */
#include "game/tower/GradePanels/GradePanelToggleStates.h"

namespace Game::Tower {

bool GradePanelToggleStates::IsToggledOn(const std::string& studentId, const std::string& gradeDisplayName) const {
    // Looked up with find, because operator[] would add an empty entry for each unknown student.
    const auto student = _panelsToggleStates.find(studentId);
    if (student == _panelsToggleStates.end()) return false;
    const auto grade = student->second.find(gradeDisplayName);
    return grade != student->second.end() && grade->second;
}

void GradePanelToggleStates::Set(const std::string& studentId, const std::string& gradeDisplayName, bool isOn) {
    _panelsToggleStates[studentId][gradeDisplayName] = isOn;
}

}  // namespace Game::Tower
