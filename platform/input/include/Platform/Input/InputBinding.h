#pragma once

#include <string>

namespace Platform::Input {

// One binding of an action map as the asset gives it. A composite binding ("Dpad",
// "2DVector", "1DAxis" in `path`) is followed by its parts, whose names are the parts
// they fill ("up", "negative", ...).
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    // Binding groups separated by ';' as the file has them (";Gamepad").
    std::string groups;
    // The name of the action it drives.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

}  // namespace Platform::Input
