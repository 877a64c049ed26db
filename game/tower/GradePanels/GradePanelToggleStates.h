#pragma once

#include <map>
#include <string>

namespace Game::Tower {

// Which grade panels each student left open, for the life of the program (never saved):
// student id → (grade display name → toggled on). A grade never stored counts as off.
// One instance is shared by every panel (a singleton of the root scope).
class GradePanelToggleStates {
public:
    bool IsToggledOn(const std::string& studentId, const std::string& gradeDisplayName) const;
    void Set(const std::string& studentId, const std::string& gradeDisplayName, bool isOn);

private:
    std::map<std::string, std::map<std::string, bool>> _panelsToggleStates;
};

}  // namespace Game::Tower
