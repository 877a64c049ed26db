#pragma once

#include <cstdint>
#include <functional>

namespace Game::UI {

class IAnimatableUIElement;

// The handle of one handler attached to an element's animation updates.
enum class AnimationUpdateHandlerId : std::uint64_t {};

// A window whose show and hide are animated. Elements inside it (a scroll list that
// must keep its place) follow every update of that animation while it is visible.
class IAnimatableUIElement {
public:
    using AnimationUpdateHandler = std::function<void(IAnimatableUIElement&)>;

    virtual ~IAnimatableUIElement() = default;

    // Safe from any thread; the handlers run on the main thread, with the element, on
    // each update of its animation.
    virtual AnimationUpdateHandlerId AddOnAnimationUpdate(AnimationUpdateHandler handler) = 0;
    // Removing a handler that is not attached (twice, or an unknown id) does nothing.
    virtual void RemoveOnAnimationUpdate(AnimationUpdateHandlerId id) = 0;
    virtual bool IsVisible() const = 0;
};

}  // namespace Game::UI
