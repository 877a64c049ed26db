#pragma once

#include <string>

#include "Platform/Engine/IClipboard.h"

namespace Platform::Engine {

// The clipboard of a run without a window: one text held in memory, as the system
// clipboard would hold it. A text cut at its first NUL, as a desktop clipboard of C
// strings keeps it, so a headless run sees what a windowed one would.
class InMemoryClipboard final : public IClipboard {
public:
    std::string GetText() const override;
    bool SetText(const std::string& text) override;

    // How many times a text was set: a test tells "copied the same text again" from
    // "copied nothing".
    int SetCount() const { return _setCount; }

private:
    std::string _text;
    int _setCount = 0;
};

}  // namespace Platform::Engine
