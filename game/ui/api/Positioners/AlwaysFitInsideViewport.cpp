/*
 * Measures how much of the viewport lies right of and below the element's top-left corner and
 * scales the element to that space. AdjustScale computes the wished scale, and ApplyScale decides
 * what is really set, using the remembered ratios and the change counter to stop layout feedback.
 * The scale ApplyScale returns then drives the width extension, so the two steps must keep their
 * order. A viewport resize clears that memory before fitting again.
 */
#include "game/ui/api/Positioners/AlwaysFitInsideViewport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/LayoutRebuilder.h"

namespace Game::UI {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// (left, top, width, height) of a rectangle's world corners.
struct Box {
    float left, top, width, height;
};
// Relies on the corner order bottom-left, top-left, top-right, bottom-right; y grows upwards, so
// top is the larger y.
Box WorldBox(const Platform::Ui::RectTransform& rect) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    return {corners[0].x, corners[1].y, corners[2].x - corners[0].x, corners[1].y - corners[0].y};
}

}  // namespace

void AlwaysFitInsideViewport::OnEnable() {
    _iterations = 0;
    if (!viewport) {
        Platform::Log::Debug::LogError("AlwaysFitInsideViewport: Parent must have a RectTransform component.", this);
        SetEnabled(false);
        return;
    }
    // Remembered apart from the public viewport field, so that OnDisable removes the listener from
    // the object it was added to even if the field was reassigned meanwhile.
    _listenedViewport = viewport;
    _sizeListener = viewport.Get()->OnSizeChanged().AddListener([this] { ViewportResized(); });
    AdjustScale();
}

void AlwaysFitInsideViewport::OnDisable() {
    if (Platform::Ui::RectTransform* view = _listenedViewport.Get())
        view->OnSizeChanged().RemoveListener(_sizeListener);
    _listenedViewport = {};
    _sizeListener = 0;
}

void AlwaysFitInsideViewport::ViewportResized() {
    Reset(false);
    AdjustScale();
}

void AlwaysFitInsideViewport::Reset(bool resetScale) {
    _lastRatios.clear();
    _iterations = 0;
    if (resetScale) GetTransform().SetLocalScale(Vector3::One());
}

void AlwaysFitInsideViewport::AdjustScale() {
    Platform::Ui::RectTransform* view = viewport.Get();
    Platform::Ui::RectTransform* rect = RectTransform();
    if (!view || !rect || !IsActiveAndEnabled()) return;
    const Vector2 viewSize = view->GetSize();
    if (viewSize.x <= 0.0f || viewSize.y <= 0.0f) return;

    const Box v = WorldBox(*view);
    const Box e = WorldBox(*rect);
    const Vector3 current = GetTransform().GetLocalScale();
    Vector3 ideal = Vector3::One();
    // Dividing the world size by the current scale gives the unscaled size. With a viewport 800
    // wide and an element 100 from its left edge, 350 wide at scale 0.5, the result is 700 / 700 =
    // 1. A zero extent keeps the ideal at 1.
    if (v.width != 0.0f && v.height != 0.0f && e.width != 0.0f && e.height != 0.0f) {
        ideal.x = (v.width - (e.left - v.left)) / (e.width / current.x);
        ideal.y = (v.height + (e.top - v.top)) / (e.height / current.y);
    }
    // When width is the tighter side, the height's scale may replace it, because the width is set
    // anew below.
    float x = (ideal.x < ideal.y && extendWidthForPerfectFit) ? ideal.y : ideal.x;
    x = std::clamp(x, minScale, maxScale);
    float y = std::clamp(ideal.y, minScale, maxScale);
    if (keepAspectRatio) x = y = std::min(x, y);

    const Vector3 applied = ApplyScale(*rect, {x, y, 1.0f});
    if (extendWidthForPerfectFit && applied.x != 0.0f) {
        // Dividing by the scale makes up for the shrinking: 800 at scale 0.5 needs 1600. The
        // maximum keeps a scale above 1 from narrowing the element below 800.
        const float width = std::max(view->GetSizeDelta().x / applied.x, view->GetSizeDelta().x);
        const Vector2 size = rect->GetSizeDelta();
        // A size change calls AdjustScale again, so differences below the tolerance are not
        // written.
        if (std::fabs(width - size.x) >= tolerance) rect->SetSizeDelta({width, size.y});
    }
    Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

Vector3 AlwaysFitInsideViewport::ApplyScale(Platform::Ui::RectTransform& rect, Vector3 scale) {
    const Vector3 current = rect.GetTransform().GetLocalScale();
    if (std::fabs(current.x - scale.x) < tolerance && std::fabs(current.y - scale.y) < tolerance) return scale;

    bool repeat = false;
    const Vector2* smallest = nullptr;
    for (const Vector2& ratio : _lastRatios) {
        if (std::fabs(ratio.x - scale.x) < tolerance && std::fabs(ratio.y - scale.y) < tolerance) repeat = true;
        if (!smallest || ratio.x < smallest->x) smallest = &ratio;
    }
    Vector3 target = scale;
    // After 1 and 0.8, a wish for 1 again is a repeat, so 0.8 is set. The pointer leads into
    // _lastRatios and must be read before any insertion.
    if (repeat && smallest) {
        // The element settles on the smallest scale it has been swinging between; z
        // stays 1, or the element would flatten to nothing in depth.
        target = {smallest->x, smallest->y, 1.0f};
    } else {
        _lastRatios.insert(_lastRatios.begin(), {scale.x, scale.y});
        if (_lastRatios.size() > MaxRatiosToRemember) _lastRatios.resize(MaxRatiosToRemember);
    }
    // Changes 1 to 25 pass; after that the scale in place is returned, so the caller's width
    // matches it.
    if (_iterations++ >= MaxIterations) return current;
    rect.GetTransform().SetLocalScale(target);
    return target;
}

}  // namespace Game::UI
