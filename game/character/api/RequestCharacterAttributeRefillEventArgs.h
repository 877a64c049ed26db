#pragma once

#include <string>
#include <utility>

namespace Game::World {

// Asks for a question whose reward refills the named attribute; the trigger name tells
// who asked.
class RequestCharacterAttributeRefillEventArgs {
public:
    RequestCharacterAttributeRefillEventArgs(std::string attributeName, std::string triggerInternalName)
        : _attributeName(std::move(attributeName)), _triggerInternalName(std::move(triggerInternalName)) {}

    const std::string& AttributeName() const { return _attributeName; }
    const std::string& TriggerInternalName() const { return _triggerInternalName; }

private:
    std::string _attributeName;
    std::string _triggerInternalName;
};

}  // namespace Game::World
