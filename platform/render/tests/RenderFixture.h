#pragma once

#include <sys/types.h>

#include <string>

namespace Platform::Render::Testing {

// An X server of this process's own (Xvfb on a free display number, a full-HD screen on
// which a 1280 x 720 window stands whole, so every point of it can be clicked) with
// Mesa's software OpenGL, started on first use and stopped at exit; DISPLAY points at it.
// Empty when it could not start (the reason is in Error()).
class VirtualDisplay {
public:
    static const VirtualDisplay& Require();
    bool Ok() const { return _pid > 0; }
    const std::string& Name() const { return _name; }
    const std::string& Error() const { return _error; }
    // Runs xdotool with the arguments against this display; its exit code.
    int XdoTool(const std::string& arguments) const;
    ~VirtualDisplay();

private:
    VirtualDisplay();
    pid_t _pid = -1;
    std::string _name;
    std::string _error;
};

}  // namespace Platform::Render::Testing
