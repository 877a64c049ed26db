#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"

namespace Platform::Engine {

// The animation state machine's parameters as the game sets them. The states and clips
// are content the renderer plays; the model keeps the triggers, which stay set until the
// state machine consumes them (ConsumeTrigger) or the game resets them.
class Animator : public Component {
public:
    void SetTrigger(std::string_view name) {
        auto& trigger = _triggers[std::string(name)];
        trigger.set = true;
        ++trigger.times;
    }
    void ResetTrigger(std::string_view name) {
        const auto found = _triggers.find(std::string(name));
        if (found != _triggers.end()) found->second.set = false;
    }
    bool IsTriggerSet(std::string_view name) const {
        const auto found = _triggers.find(std::string(name));
        return found != _triggers.end() && found->second.set;
    }
    // True once per setting: the state machine takes the trigger.
    bool ConsumeTrigger(std::string_view name) {
        const auto found = _triggers.find(std::string(name));
        if (found == _triggers.end() || !found->second.set) return false;
        found->second.set = false;
        return true;
    }
    // How many times the trigger was set since the animator was made.
    int TimesSet(std::string_view name) const {
        const auto found = _triggers.find(std::string(name));
        return found != _triggers.end() ? found->second.times : 0;
    }

private:
    struct Trigger {
        bool set = false;
        int times = 0;
    };
    std::map<std::string, Trigger, std::less<>> _triggers;
};

}  // namespace Platform::Engine
