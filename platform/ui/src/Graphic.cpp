/*
 * Holds the colour, tint fade and dirty state of a drawable UI element. Visual changes raise the
 * vertices flag, which ConsumeVerticesDirty hands over, and layout changes go to LayoutRebuilder.
 * A fade is not stepped each frame: CrossFadeColor stores its end points and start time, and
 * GetTint works out the present value from the clock whenever it is asked.
 */
#include "Platform/Ui/Graphic.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void Graphic::Awake() {
    if (!GetRectTransform()) GetGameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
    MarkChanged();
    // Requested directly, because SetLayoutDirty does nothing for a graphic that is not active.
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::SetColor(Engine::Color color) {
    if (_color.r == color.r && _color.g == color.g && _color.b == color.b && _color.a == color.a) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetRaycastTarget(bool value) {
    if (_raycastTarget == value) return;
    _raycastTarget = value;
    MarkChanged();
}

void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    MarkChanged();
}

// Finds the nearest enabled canvas, starting at the graphic's own object; disabled canvases are
// passed over.
Canvas* Graphic::GetCanvas() const {
    for (Engine::Transform* current = &GetTransform(); current; current = current->GetParent()) {
        for (Canvas* canvas : current->GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) return canvas;
        }
    }
    return nullptr;
}

double Graphic::Now(bool unscaled) const {
    return unscaled ? Engine::Time::UnscaledTimeAsDouble() : Engine::Time::GameTimeAsDouble();
}

Engine::Color Graphic::GetTint() const {
    // A zero duration means the tint is already at its goal, and the test also keeps the division
    // below from dividing by zero.
    if (_fadeDuration <= 0.0f) return _tintTo;
    const double elapsed = Now(_fadeUnscaled) - _fadeStart;
    // A fade from alpha 1 to 0 over 2 seconds, asked after 0.5 seconds, has t = 0.25 and gives
    // alpha 0.75.
    const float t = Engine::Mathf::Clamp01(static_cast<float>(elapsed / _fadeDuration));
    return Engine::Color::Lerp(_tintFrom, _tintTo, t);
}

bool Graphic::IsFading() const {
    return _fadeDuration > 0.0f && Now(_fadeUnscaled) - _fadeStart < static_cast<double>(_fadeDuration);
}

void Graphic::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Read before the fade fields are overwritten, so a fade that interrupts another starts from
    // the tint now showing and does not jump.
    const Engine::Color current = GetTint();
    if (!useRGB && !useAlpha) return;
    Engine::Color goal = target;
    if (!useRGB) goal = {current.r, current.g, current.b, target.a};
    if (!useAlpha) goal.a = current.a;
    _tintFrom = current;
    _tintTo = goal;
    _fadeDuration = duration > 0.0f ? duration : 0.0f;
    _fadeUnscaled = ignoreTimeScale;
    _fadeStart = _fadeDuration > 0.0f ? Now(ignoreTimeScale) : 0.0;
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a filler: with useRGB false the current red, green and blue are kept.
    CrossFadeColor({1.0f, 1.0f, 1.0f, alpha}, duration, ignoreTimeScale, true, false);
}

Engine::Color Graphic::GetDrawColor() const {
    Engine::Color color = _color * GetTint();
    // Alphas multiply: 0.8 in the colour, 0.5 in the tint and 0.5 from the groups draw at 0.2.
    color.a *= CanvasGroup::Combined(GetGameObject()).alpha;
    return color;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Reading clears the flag, so a second reader would get false until the next change.
bool Graphic::ConsumeVerticesDirty() {
    const bool dirty = _verticesDirty;
    _verticesDirty = false;
    return dirty;
}

bool Graphic::HitTest(Engine::Vector2, const ICanvasCamera*) const { return true; }

}  // namespace Platform::Ui
