/*
 * Keeps clipboard text in memory and counts the writes.
 */
#include "Platform/Engine/InMemoryClipboard.h"

namespace Platform::Engine {

std::string InMemoryClipboard::GetText() const { return _text; }

bool InMemoryClipboard::SetText(const std::string& text) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    _text = text.substr(0, text.find('\0'));
    ++_setCount;
    return true;
}

}  // namespace Platform::Engine
