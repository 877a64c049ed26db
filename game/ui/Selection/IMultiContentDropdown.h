#pragma once

#include <string>

namespace Game::UI {

// A drop-down panel the registry can open or close by its group id.
class IMultiContentDropdown {
public:
    virtual ~IMultiContentDropdown() = default;
    virtual const std::string& GroupId() const = 0;
    virtual void Toggle(bool isVisible) = 0;
};

}  // namespace Game::UI
