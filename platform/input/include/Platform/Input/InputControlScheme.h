#pragma once

#include <string>

namespace Platform::Input {

// A control scheme an asset declares: a name and the binding group it selects.
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
};

}  // namespace Platform::Input
