#pragma once

#include <string>

namespace Game::Startup {

// A progress reporter that can also show a line of text (the scenes loading screen).
template <typename TValue>
class IProgressWithText {
public:
    virtual ~IProgressWithText() = default;
    virtual void Report(TValue value) = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Game::Startup
