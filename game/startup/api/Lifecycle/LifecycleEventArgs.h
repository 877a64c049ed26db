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

}  // namespace Game::Startup
