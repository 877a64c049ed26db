#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "game/audio/api/IAudioManager.h"

namespace Game::Audio {

// The pointer sound a button or another control carries: one kind of pointer event
// plays its clip as an effect, while the control is enabled and interactable. Without a
// clip of its own it plays the UI click the audio content names. It is silent until it
// has been injected (by the audio scope, or with the object it sits on) from a container
// that has the audio manager.
class UISoundEffect final : public Platform::Engine::Component,
                            public Platform::Di::IInjectable,
                            public Platform::Ui::IPointerClickHandler,
                            public Platform::Ui::IPointerEnterHandler,
                            public Platform::Ui::IPointerExitHandler,
                            public Platform::Ui::IPointerDownHandler,
                            public Platform::Ui::IPointerUpHandler {
public:
    enum class PlayEvent { Click = 0, MouseEnter = 1, MouseExit = 2, MouseDown = 3, MouseUp = 4 };

    PlayEvent playEvent = PlayEvent::Click;
    ClipPtr clip;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

    void OnPointerClick(Platform::Ui::PointerEventData&) override { Handle(PlayEvent::Click); }
    void OnPointerEnter(Platform::Ui::PointerEventData&) override { Handle(PlayEvent::MouseEnter); }
    void OnPointerExit(Platform::Ui::PointerEventData&) override { Handle(PlayEvent::MouseExit); }
    void OnPointerDown(Platform::Ui::PointerEventData&) override { Handle(PlayEvent::MouseDown); }
    void OnPointerUp(Platform::Ui::PointerEventData&) override { Handle(PlayEvent::MouseUp); }

protected:
    void Start() override;

private:
    void Handle(PlayEvent kind);

    std::shared_ptr<IAudioManager> _audioManager;
    ClipPtr _contentClick;
};

}  // namespace Game::Audio
