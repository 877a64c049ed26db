#include "RenderFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Platform::Render::Testing {

VirtualDisplay::VirtualDisplay() {
    // Mesa's software rasteriser: the same pixels on any machine, no GPU needed.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // A display number of our own: ctest may run several of these binaries at once.
    for (int number = 90 + static_cast<int>(getpid() % 400); number < 1000; ++number) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
            std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            continue;
        }
        _name = ":" + std::to_string(number);
        break;
    }
    const pid_t child = fork();
    if (child == 0) {
        execlp("Xvfb", "Xvfb", _name.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) {
        _error = "Xvfb could not be started";
        return;
    }
    _pid = child;
    const std::string socket = "/tmp/.X11-unix/X" + _name.substr(1);
    // The server makes its socket within a second on a quiet machine; a loaded CI
    // machine gets ten.
    for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            _error = "Xvfb exited at start (is the xvfb package installed?)";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!std::filesystem::exists(socket)) {
        _error = "Xvfb did not open " + socket;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        return;
    }
    setenv("DISPLAY", _name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

const VirtualDisplay& VirtualDisplay::Require() {
    static VirtualDisplay display;
    return display;
}

int VirtualDisplay::XdoTool(const std::string& arguments) const {
    const std::string command = "DISPLAY=" + _name + " xdotool " + arguments;
    return std::system(command.c_str());
}

}  // namespace Platform::Render::Testing
