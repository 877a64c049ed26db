#pragma once

namespace Platform::Engine {

// The platform the program runs on, as the engine names them.
enum class RuntimePlatform {
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
    Android,
    IPhonePlayer,
    WSAPlayerX64,
    WindowsServer,
    LinuxServer,
    OSXServer,
};

// The enumerator's own name ("LinuxPlayer").
const char* ToString(RuntimePlatform platform);

}  // namespace Platform::Engine
