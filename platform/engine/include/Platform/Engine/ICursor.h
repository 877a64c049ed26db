#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

// How the platform draws a custom cursor: by the system where it can (Auto), or always
// in software.
enum class CursorMode { Auto = 0, ForceSoftware = 1 };

// The platform's mouse cursor: an image (a content path; empty for the system's own
// arrow) and the point of the image that marks the pointer. The renderer gives the real
// one; headless runs keep a recording one.
class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetCursor(const std::string& texture, Vector2 hotspot, CursorMode mode) = 0;
};

// The cursor of a run without a window: nothing is drawn, and only the cursor shown now is
// kept, so a long headless run holds no history.
class HeadlessCursor final : public ICursor {
public:
    void SetCursor(const std::string& texture, Vector2, CursorMode) override { _current = texture; }
    const std::string& Current() const { return _current; }

private:
    std::string _current;
};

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
