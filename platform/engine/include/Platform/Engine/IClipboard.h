#pragma once

#include <string>

namespace Platform::Engine {

// The system clipboard's text: what a copy button puts there and a paste reads back.
// Texts are UTF-8. The renderer gives the desktop's own; headless runs and tests keep one
// in memory.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // The text on the clipboard now; empty when it holds none or cannot be read (logged).
    virtual std::string GetText() const = 0;
    // Replaces the clipboard's text; false when the system refused (logged), and the
    // clipboard then keeps what it held.
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace Platform::Engine
