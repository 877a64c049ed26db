#pragma once

#include "Platform/Json/Members.h"

namespace App {

// How the program ends when the operating system asks it to (SIGTERM, SIGINT)
// (content/config/ProgramStopConfig.json).
struct ProgramStopConfig {
    // Seconds of real time the game may hold such a stop (to write the student's records)
    // before it ends regardless. A service manager kills a program that outlives its own
    // stop timeout (container runtimes wait 10 s by default), so the program ends on its
    // own first; a write of every record takes milliseconds on this machine and well under
    // a second on the hosted store.
    double StopGraceSeconds = 8.0;
};

KORVO_JSON_MEMBERS(ProgramStopConfig, Platform::Json::Member("StopGraceSeconds", &ProgramStopConfig::StopGraceSeconds))

}  // namespace App
