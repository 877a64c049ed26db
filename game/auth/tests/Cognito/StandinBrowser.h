#pragma once

#include <httplib.h>

#include <optional>
#include <string>

namespace Game::Auth::Testing {

// What a browser does with the hosted sign-in page on the stand-in: it opens the
// authorize address and is sent back (302) to the redirect address with the code. The
// redirect is read, not followed: it is the link back into the game.
class StandinBrowser {
public:
    // The Location of the page's answer; none when it did not redirect.
    static std::optional<std::string> Open(const std::string& url) {
        const auto schemeEnd = url.find("://");
        const auto pathStart = url.find('/', schemeEnd + 3);
        httplib::Client client(url.substr(0, pathStart));
        client.set_follow_location(false);
        // A browser sends the address as the game made it: the plus signs that join the
        // scopes stay plus signs (the client would escape them as literal ones).
        client.set_url_encode(false);
        const auto response = client.Get(url.substr(pathStart));
        if (!response || response->status != 302 || !response->has_header("Location")) return std::nullopt;
        return response->get_header_value("Location");
    }
};

}  // namespace Game::Auth::Testing
