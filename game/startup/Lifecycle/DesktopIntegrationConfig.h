#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::Startup {

// How the program meets the desktop it runs on (content/config/DesktopIntegrationConfig.json):
// the program that opens links, and the local link channel through which a second start
// (the desktop handing the program a link of the game's scheme) passes its links to the
// program already running. The server never listens.
struct DesktopIntegrationConfig {
    // Started directly, never through a shell, with the link as its one argument.
    std::string UrlOpenerProgram = "xdg-open";

    // In the user's data folder, beside the preferences: one running program per folder.
    std::string LinkSocketFileName = "korvo-links.sock";
    std::string LinkLockFileName = "korvo-links.lock";

    // A link is an address the user clicked: browsers cap theirs near 2 KB, and a longer
    // line is not a link of ours. One start carries a link or two.
    int MaxLinkLength = 2048;
    int MaxLinksPerConnection = 8;
    // A second start that connects and goes quiet holds the running program's link
    // thread for at most this long; the second start waits as long for its answer.
    double LinkReadTimeoutSeconds = 2.0;
    // The running program may be starting up (between taking its lock and listening):
    // the second start tries this many times, this far apart (two seconds in all).
    int HandOffConnectAttempts = 20;
    double HandOffRetryDelaySeconds = 0.1;
};

KORVO_JSON_MEMBERS(DesktopIntegrationConfig,
                   Platform::Json::Member("UrlOpenerProgram", &DesktopIntegrationConfig::UrlOpenerProgram),
                   Platform::Json::Member("LinkSocketFileName", &DesktopIntegrationConfig::LinkSocketFileName),
                   Platform::Json::Member("LinkLockFileName", &DesktopIntegrationConfig::LinkLockFileName),
                   Platform::Json::Member("MaxLinkLength", &DesktopIntegrationConfig::MaxLinkLength),
                   Platform::Json::Member("MaxLinksPerConnection", &DesktopIntegrationConfig::MaxLinksPerConnection),
                   Platform::Json::Member("LinkReadTimeoutSeconds", &DesktopIntegrationConfig::LinkReadTimeoutSeconds),
                   Platform::Json::Member("HandOffConnectAttempts", &DesktopIntegrationConfig::HandOffConnectAttempts),
                   Platform::Json::Member("HandOffRetryDelaySeconds",
                                          &DesktopIntegrationConfig::HandOffRetryDelaySeconds))

}  // namespace Game::Startup
