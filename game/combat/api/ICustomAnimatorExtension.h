#pragma once

#include <string_view>

namespace Game::Combat {

// How an AI creature's behaviours fire the animator triggers every peer must see: on the
// creature's own animator alone, or through the session's networked animator.
class ICustomAnimatorExtension {
public:
    virtual ~ICustomAnimatorExtension() = default;

    virtual bool EnableExtension() const = 0;
    virtual void EnableExtension(bool enabled) = 0;
    virtual void SetTrigger(std::string_view triggerName) = 0;
    virtual void ResetState() = 0;
};

}  // namespace Game::Combat
