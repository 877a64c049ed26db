#pragma once

namespace Runtime::Input {

class ICursorReceiver {
public:
    virtual ~ICursorReceiver() = default;
    virtual void SetMouseInside(bool isInside) = 0;
};

}  // namespace Runtime::Input
