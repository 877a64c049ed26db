#pragma once

#include <string>
#include <utility>

namespace Game::Startup {

// A link with the game's scheme that reached the program, from the command line at start
// or from the operating system while running. Listeners get the whole text unparsed and
// pick out what they need.
class DeepLinkEventArgs {
public:
    explicit DeepLinkEventArgs(std::string link) : _link(std::move(link)) {}

    const std::string& Link() const { return _link; }

private:
    std::string _link;
};

// The host suspended the program or let it run again.
class ApplicationPausedEventArgs {
public:
    explicit ApplicationPausedEventArgs(bool isPaused) : _isPaused(isPaused) {}

    bool IsPaused() const { return _isPaused; }

private:
    bool _isPaused;
};

// The program gained or lost the focus of its host.
class ApplicationFocusChangedEventArgs {
public:
    explicit ApplicationFocusChangedEventArgs(bool isFocused) : _isFocused(isFocused) {}

    bool IsFocused() const { return _isFocused; }

private:
    bool _isFocused;
};

// The program is quitting: the last chance to say goodbye to peers.
class ApplicationQuitEventArgs {};

// The player asked for the administrator panel.
class TriggerAdminEventArgs {};

}  // namespace Game::Startup
