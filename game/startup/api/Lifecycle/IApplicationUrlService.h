#pragma once

#include <string>

namespace Game::Startup {

// Opens links in the system browser and remembers whether the user stepped out to one,
// so a screen can tell on refocus that the player only followed a link.
class IApplicationUrlService {
public:
    virtual ~IApplicationUrlService() = default;

    // Whether a session-sensitive link was opened in the focus period before the last
    // refocus; false again from the next focus loss.
    virtual bool WasUrlClickedBeforeRefocus() const = 0;
    // Asks the operating system to open the link. Only http, https and the game's own
    // scheme are opened; anything else is refused with a log line. True when the link
    // was handed to the opener.
    virtual bool OpenURL(const std::string& url, bool isSessionSensitive = true) = 0;
    // Opens a hosted sign-in page; its result comes back as a deep link. Same return as
    // OpenURL.
    virtual bool OpenAuthView(const std::string& url) = 0;
};

}  // namespace Game::Startup
