#pragma once

#include <string>

namespace Runtime::Lifecycle {

// A link of the game's scheme that reached the program (from the operating system or the
// command line), published asynchronously as it came: listeners pick out what they need.
struct DeepLinkEventArgs {
    std::string Link;
};

}  // namespace Runtime::Lifecycle
