/*
 * Gives names to RuntimePlatform values through one switch over string literals, so the returned
 * pointer stays valid for the whole run and the caller frees nothing.
 */
#include "Platform/Engine/EngineEnums.h"

namespace Platform::Engine {

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WSAPlayerX64:
            return "WSAPlayerX64";
        case RuntimePlatform::WindowsServer:
            return "WindowsServer";
        case RuntimePlatform::LinuxServer:
            return "LinuxServer";
        case RuntimePlatform::OSXServer:
            return "OSXServer";
    }
    // Reached by a value that no case names, such as an integer cast to the enum. With no default
    // label, a compiler that checks enum switches can still warn about an enumerator left out.
    return "Unknown";
}

}  // namespace Platform::Engine
