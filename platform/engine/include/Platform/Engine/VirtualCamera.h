#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/LensSettings.h"

namespace Platform::Engine {

// One shot of the camera rig: where the real camera stands (this object's position and
// rotation) and with which lens when this virtual camera is live. Of several, the one of
// highest priority is live; the rig's brain on the real camera blends between them and
// copies the live lens. Headless, only the state is kept.
class VirtualCamera final : public Component {
public:
    const LensSettings& GetLens() const { return _lens; }
    LensSettings& Lens() { return _lens; }
    void SetLens(const LensSettings& lens) { _lens = lens; }

    int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

private:
    LensSettings _lens;
    int _priority = 10;
};

}  // namespace Platform::Engine
