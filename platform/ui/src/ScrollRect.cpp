/*
 * Moves a content rectangle behind a view rectangle in answer to drags, the wheel and normalized
 * positions, and lets it glide or spring back afterwards. UpdateBounds caches both rectangles in
 * the view's space, and the offset and normalized-position arithmetic reads that cache, so it has
 * to be refreshed after the content moves. Drag handlers place the content directly; LateUpdate
 * measures the velocity while dragging, applies inertia or the elastic pull once the drag is over,
 * and raises the change event. Velocity, drag flag and cached bounds are the state these paths
 * share.
 */
#include "Platform/Ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

using Engine::Mathf;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A critically damped spring towards the target (the classic game smoothing formula).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the smoothing time is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of e^-x, which stays between 0 and 1 for x of zero or more, so long
    // frames do not make the spring explode.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the target, from either side. The value then rests on the
    // target and the velocity becomes zero. The division needs a non-zero deltaTime, which
    // LateUpdate checks before calling.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

bool SameRect(const Rect& a, const Rect& b) { return a == b; }

}  // namespace

void ScrollRect::OnEnable() { UpdateBounds(); }

// Ends a drag in progress, so OnDrag does nothing after re-enabling until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::Zero();
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetRectTransform();
}

// The content's corners in the viewport's space; content smaller than the view counts
// as the view's size, grown around its pivot.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* content = _content.Get();
    if (!view) return;
    _viewBounds = view->GetRect();
    if (!content) {
        _contentBounds = Rect();
        return;
    }
    std::array<Vector3, 4> corners;
    content->GetWorldCorners(corners);
    const Engine::Transform& viewTransform = view->GetTransform();
    // Starts inverted, so the first corner replaces both limits. All four corners are needed
    // because the content may be rotated or scaled relative to the view.
    Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 max = -min;
    for (const Vector3& corner : corners) {
        const Vector3 local = viewTransform.InverseTransformPoint(corner);
        min = Vector2::Min(min, {local.x, local.y});
        max = Vector2::Max(max, {local.x, local.y});
    }
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 pivot = content->GetPivot();
    const Vector2 excess = _viewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Shifts the centre so that the pivot side stays put. Content at 40..100 in a view of
            // 0..100 with pivot 1 has excess 40: the centre goes from 70 to 50 and the size to
            // 100, giving 0..100 with the upper edge unmoved.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.Size()[axis];
        }
    }
    _contentBounds = Rect(centre - size * 0.5f, size);
}

// Returns the correction that brings the content, once moved by delta, back over the view. It
// works on the cached bounds, so delta has to be relative to where the content stood when they
// were taken.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.Min() + delta;
    Vector2 max = _contentBounds.Max() + delta;
    if (_horizontal) {
        const float maxOffset = _viewBounds.xMax() - max.x;
        const float minOffset = _viewBounds.xMin() - min.x;
        // A gap at the left gives a negative minOffset. With the view at 0..100 and the content at
        // 20..220, it is -20, which puts the content at 0..200. The small tolerance keeps rounding
        // noise from counting as overshoot.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float maxOffset = _viewBounds.yMax() - max.y;
        const float minOffset = _viewBounds.yMin() - min.y;
        // The upper edge is tested first here, so it wins if there is a gap at both ends, as the
        // left edge does horizontally.
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Dampens an overshoot so that it approaches, but never reaches, the view's size. Pulling 100 past
// the edge of a view of 200 gives (1 - 1 / 1.275) * 200, about 43. The sign of the input is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const Vector2 current = content->GetAnchoredPosition();
    // An axis that does not scroll keeps its position whatever the caller computed.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
        // Later arithmetic in the same frame reads the cached bounds, which the move has just made
        // stale.
        UpdateBounds();
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    const float contentSize = _contentBounds.Size()[axis];
    const float viewSize = _viewBounds.Size()[axis];
    const float contentMin = _contentBounds.Min()[axis];
    const float viewMin = _viewBounds.Min()[axis];
    // With nothing to scroll the division below would be by zero or a negative size, so the answer
    // is just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    // The share of the hidden length that lies before the view's minimum. A view at 0..100 over
    // content at -50..150 gives 50 / 100 = 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::GetHorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::GetVerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
Vector2 ScrollRect::GetNormalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // The inverse of NormalizedOnAxis. With 200 hidden, the view's minimum at 0 and value 0.25,
    // the content's minimum belongs at -50. The value is not clamped, so one outside 0..1 places
    // the content past an edge.
    const float contentMinWanted = _viewBounds.Min()[axis] - value * hidden;
    const Vector3 local = content->GetTransform().GetLocalPosition();
    const float moved = local[axis] + contentMinWanted - _contentBounds.Min()[axis];
    if (std::fabs(local[axis] - moved) > 0.01f) {
        Vector3 placed = local;
        placed[axis] = moved;
        content->GetTransform().SetLocalPosition(placed);
        // Stops any glide on this axis, which would otherwise carry the content away from the
        // place just set.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Stops a glide before any drag begins, so the content holds still under the press.
    _velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !_content.Get()) return;
    UpdateBounds();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                                                eventData.GetPressEventCamera());
    // OnDrag measures from this point and from the content position stored below. If the pointer
    // misses the view's plane, the view's local origin stands in for it.
    _pointerStartLocalCursor = local.value_or(Vector2::Zero());
    _contentStartPosition = _content.Get()->GetAnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                                                eventData.GetPressEventCamera());
    if (!local) return;
    UpdateBounds();
    // Computed from the start of the drag rather than from the last event, so errors do not add up
    // and the content stays aligned with the pointer after an overshoot.
    Vector2 position = _contentStartPosition + (*local - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // The offset has just put the content on the edge; subtracting the damped part lets it out
        // again on the side it was pulled to. An overshoot of 100 with a view of 200 thus shows as
        // about 43.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is left alone, so LateUpdate carries on with it as inertia.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    if (!IsActive() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel down is positive; the UI's y grows upwards.
    delta.y *= -1.0f;
    // With one scrolling axis, the stronger wheel component drives it. A vertical view with delta
    // (3, -1) after the flip scrolls by (0, 3).
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->GetAnchoredPosition() + delta * _scrollSensitivity;
    // Only Clamped is corrected here. In Elastic mode an overshoot stays and LateUpdate springs it
    // back.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// inputs: the unscaled frame time, the content's overshoot past the view;
// state:  the velocity, the last frame's bounds and position;
// output: the content moved by inertia or pulled back by the spring; the change event
//         when bounds or position moved since the last frame.
void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    const float deltaTime = Engine::Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (deltaTime > 0.0f) {
        if (!_dragging && (offset != Vector2::Zero() || _velocity != Vector2::Zero())) {
            Vector2 position = content->GetAnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // The choice is made per axis: one can spring back while the other still glides.
                // On an overshooting axis the spring takes precedence over inertia.
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = _velocity[axis];
                    position[axis] =
                        SmoothDamp(content->GetAnchoredPosition()[axis],
                                   content->GetAnchoredPosition()[axis] + offset[axis], speed, _elasticity, deltaTime);
                    // Below one unit per second the velocity is cut to zero, so the movement ends
                    // instead of creeping on.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    _velocity[axis] = speed;
                } else if (_inertia) {
                    // The rate is the share of velocity left after one second, which makes the
                    // decay independent of the frame rate. At rate 0.25, half a second multiplies
                    // the velocity by 0.5.
                    _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                    if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                    position[axis] += _velocity[axis] * deltaTime;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            // Inertia may have carried the content past an edge in this very step, so the offset
            // is computed afresh for the new position.
            if (_movementType == MovementType::Clamped)
                position += CalculateOffset(position - content->GetAnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // Must run before _previousPosition is updated below. Blending smooths out jerky
            // pointer input: a frame of 0.02 s moves the velocity a fifth of the way to the new
            // one.
            const Vector2 newVelocity = (content->GetAnchoredPosition() - _previousPosition) / deltaTime;
            _velocity = Vector2::Lerp(_velocity, newVelocity, deltaTime * 10.0f);
        }
    }
    const Vector2 position = content->GetAnchoredPosition();
    if (!SameRect(_viewBounds, _previousViewBounds) || !SameRect(_contentBounds, _previousContentBounds) ||
        position.x != _previousPosition.x || position.y != _previousPosition.y) {
        // Stored before the event is raised, so if a listener moves the content, the next frame
        // sees a difference and reports it too.
        _previousViewBounds = _viewBounds;
        _previousContentBounds = _contentBounds;
        _previousPosition = position;
        _onValueChanged.Invoke(GetNormalizedPosition());
    }
}

}  // namespace Platform::Ui
