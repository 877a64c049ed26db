#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Canvas.h"
#include "game/ui/Positioners/UITransformExtension.h"
#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// A UI element that places itself by screen points. Its camera is the one of the
// outermost canvas above it, read through that canvas each time (so a camera that goes
// is never read), none for an overlay canvas.
class UIPositioner : public UIComponent {
public:
    const Platform::Ui::ICanvasCamera* UICamera() const;

    Platform::Engine::Vector2 GetLocalPosition(Platform::Engine::Vector2 screenPoint) const;
    Platform::Engine::Vector2 GetLocalPosition(Platform::Engine::Vector2 screenPoint,
                                               Platform::Engine::Vector2 offset) const;
    Platform::Engine::Vector2 GetLocalPosition(Platform::Engine::Vector2 screenPoint, Platform::Engine::Vector2 offset,
                                               Platform::Ui::TextAnchor anchor) const;
    Platform::Engine::Vector3 GetLocalPosition(Platform::Ui::RectOffset padding) const;
    void SetPosition(Platform::Engine::Vector2 screenPoint);
    void SetPosition(Platform::Engine::Vector2 screenPoint, Platform::Engine::Vector2 offset);
    void SetPosition(Platform::Engine::Vector2 screenPoint, Platform::Engine::Vector2 offset,
                     Platform::Ui::TextAnchor anchor);
    void SetPosition(Platform::Ui::RectOffset padding);
    void SetPosition(Platform::Engine::Vector3 localPosition, Platform::Ui::RectOffset padding);

protected:
    void Awake() override;

private:
    Platform::Engine::ObjectHandle<Platform::Ui::Canvas> _cameraCanvas;
};

}  // namespace Game::UI
