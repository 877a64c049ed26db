#pragma once

#include <string>

#include "Platform/Engine/ICursor.h"

namespace Platform::Engine {

// The cursor of a run without a window: nothing is drawn, and only the cursor shown now is
// kept, so a long headless run holds no history.
class HeadlessCursor final : public ICursor {
public:
    void SetCursor(const std::string& texture, Vector2, CursorMode) override { _current = texture; }
    const std::string& Current() const { return _current; }

private:
    std::string _current;
};

}  // namespace Platform::Engine
