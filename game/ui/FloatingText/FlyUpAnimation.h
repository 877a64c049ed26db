#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Graphic.h"

namespace Game::UI {

// The clip that lifts a floating text and fades it: the object rises by `riseHeight`
// over `clipLength` seconds of game time while `fadedGraphic` fades out over the clip's
// second half. It runs only while its object is active; switching the object off stops
// it where it stands, and the next Play starts again from wherever the object is then.
class FlyUpAnimation : public Platform::Engine::Component {
public:
    // Seconds; how long a floating text lives. Below 0 reads as 0.
    float clipLength = 1.0f;
    // World units.
    float riseHeight = 1.0f;
    Platform::Engine::ObjectHandle<Platform::Ui::Graphic> fadedGraphic;

    float ClipLength() const { return clipLength > 0.0f ? clipLength : 0.0f; }
    bool IsPlaying() const;
    void Play();
    void Stop();

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Platform::Tween::Tween> _rise;
    std::shared_ptr<Platform::Tween::Tween> _fade;
};

}  // namespace Game::UI
