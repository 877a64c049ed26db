#pragma once

#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Clips everything below it to the shape of the graphic on its object (for rays: its
// rectangle); showMaskGraphic says whether that graphic is drawn itself.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool GetShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const ICanvasCamera* eventCamera) const override;

protected:
    void OnEnable() override { MarkChanged(); }
    void OnDisable() override { MarkChanged(); }

private:
    bool _showMaskGraphic = true;
};

// Clips everything below it to its rectangle: the renderer cuts what is drawn, and rays
// outside the rectangle hit nothing below it (an item scrolled out of its view).
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const ICanvasCamera* eventCamera) const override;

protected:
    void OnEnable() override { MarkChanged(); }
    void OnDisable() override { MarkChanged(); }
};

}  // namespace Platform::Ui
