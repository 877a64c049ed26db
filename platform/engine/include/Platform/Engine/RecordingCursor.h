#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/ICursor.h"

namespace Platform::Engine {

// The cursor of headless runs and tests: remembers every cursor set, in order.
class RecordingCursor final : public ICursor {
public:
    struct Entry {
        std::string Texture;
        Vector2 Hotspot;
        CursorMode Mode = CursorMode::Auto;
    };

    void SetCursor(const std::string& texture, Vector2 hotspot, CursorMode mode) override {
        _entries.push_back({texture, hotspot, mode});
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    // The texture of the cursor shown now; empty before any was set.
    std::string Current() const { return _entries.empty() ? std::string() : _entries.back().Texture; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Platform::Engine
