#pragma once

#include <set>
#include <string>

namespace Game::PlatformData {

// The names of a stack's properties as the tower's descriptions of a stack name them.
class KorvoStackProperties {
public:
    static constexpr const char* Grades = "grades";
    static constexpr const char* DefaultPointsPerBlock = "defaultPointsPerBlock";
    static constexpr const char* NextRecommendedStep = "nextRecommendedStep";
    static constexpr const char* StudentBalance = "studentBalance";
    static constexpr const char* Checksum = "checksum";

    // A new set of the names above.
    static std::set<std::string> GetProperties() {
        return {Grades, DefaultPointsPerBlock, NextRecommendedStep, StudentBalance, Checksum};
    }
};

// The names of a block group's (a grade's) properties.
class KorvoBlockGroupProperties {
public:
    static constexpr const char* ShortName = "shortName";
    static constexpr const char* Name = "name";
    static constexpr const char* Grade = "grade";
    static constexpr const char* Order = "order";
    static constexpr const char* IsCurrentGroup = "isCurrentGroup";
    static constexpr const char* Description = "description";
    static constexpr const char* Blocks = "blocks";

    // A new set of the names above.
    static std::set<std::string> GetProperties() {
        return {ShortName, Name, Grade, Order, IsCurrentGroup, Description, Blocks};
    }
};

}  // namespace Game::PlatformData
