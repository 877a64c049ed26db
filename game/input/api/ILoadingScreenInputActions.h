#pragma once

namespace Game::Input {

// The "LoadingScreenInput" map has no actions, so its call-back instances hear nothing.
class ILoadingScreenInputActions {
public:
    virtual ~ILoadingScreenInputActions() = default;
};

}  // namespace Game::Input
