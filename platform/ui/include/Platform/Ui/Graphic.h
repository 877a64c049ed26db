#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Something drawn on a canvas: a colour, whether pointer rays stop on it, and a tint
// that transitions fade (CrossFadeColor). The renderer draws GetDrawColor(); the dirty
// marks tell it what to rebuild. Layout marks go to the layout pass.
class Graphic : public UIBehaviour {
public:
    Engine::Color GetColor() const { return _color; }
    void SetColor(Engine::Color color);
    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value);

    // The nearest active and enabled canvas on the object or above, or null.
    Canvas* GetCanvas() const;

    // The tint a fade has reached now (fades are evaluated when read, so a running fade
    // costs nothing per frame).
    Engine::Color GetTint() const;
    // Fades the tint to `target` over `duration` seconds (scaled or unscaled time); 0
    // sets it at once. Without useAlpha the alpha stays, without useRGB the colour.
    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // A fade has not reached its target yet: the tint changes with time alone, so a
    // reader that keeps what it drew reads it again.
    bool IsFading() const;
    // Colour times tint times the canvas groups' alpha: what is drawn.
    Engine::Color GetDrawColor() const;

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    bool IsVerticesDirty() const { return _verticesDirty; }
    // For the renderer: reads and clears the vertices mark.
    bool ConsumeVerticesDirty();

    // The graphic's own last word on a hit inside its rectangle (a picture's clear
    // pixels, say); the rectangle, groups and masks are checked by the raycaster.
    virtual bool HitTest(Engine::Vector2 screenPoint, const ICanvasCamera* eventCamera) const;
    virtual void SetNativeSize() {}

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    // Gives the object a rectangle when it has none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    double Now(bool unscaled) const;

    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
    bool _verticesDirty = true;
    Engine::Color _tintFrom = Engine::Color::White();
    Engine::Color _tintTo = Engine::Color::White();
    double _fadeStart = 0.0;
    float _fadeDuration = 0.0f;
    bool _fadeUnscaled = true;
};

}  // namespace Platform::Ui
