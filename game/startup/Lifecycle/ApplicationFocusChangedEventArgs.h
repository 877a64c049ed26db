#pragma once

namespace Game::Startup {

// The program gained or lost the focus of its host.
class ApplicationFocusChangedEventArgs {
public:
    explicit ApplicationFocusChangedEventArgs(bool isFocused) : _isFocused(isFocused) {}

    bool IsFocused() const { return _isFocused; }

private:
    bool _isFocused;
};

}  // namespace Game::Startup
