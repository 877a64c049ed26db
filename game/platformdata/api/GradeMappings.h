#pragma once

#include <map>
#include <string>

namespace Game::PlatformData {

// The platform's grade names ("Level 300", "Kindergarten") read as the tower's labels: a
// short one for grade markers ("3", "K") and a formatted one with superscript tags for
// the text renderer ("3<sup>rd</sup> Grade"). Lookups are exact and case-sensitive.
class GradeMappings {
public:
    static const std::map<std::string, std::string>& ShortNameMappings();
    static const std::map<std::string, std::string>& FormattedNameMappings();
};

}  // namespace Game::PlatformData
