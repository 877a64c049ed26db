/*
 * Turns camera requests into strings appended to one shared list, so a test can check both what
 * was asked and in which order. Setting, resetting and fitting the zoom all end in SetZoom, which
 * stores the value that GetZoom and the ratio later read. The other requests leave no state behind
 * except the height bounds. The height events are raised by hand: no request or bound triggers
 * them here.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/collections/ListenerList.h"
#include "game/tower/api/ITowerController.h"

namespace Game::Tower::Testing {

// A camera rig that records its requests as text ("focus 0 2 0 tween", "zoom -4 now",
// "bounds 0 9", "bottom") and raises its height events when the test says. The zoom is
// what was last set (the ratio follows it unless the test sets zoomRatio); the fit
// distance is the height times fitFactor.
class FakeTowerController final : public ITowerController {
public:
    Platform::Bus::Subscription OnReachedMinHeight(std::function<void()> handler) override {
        return _min.Add(std::move(handler));
    }
    Platform::Bus::Subscription OnReachedMaxHeight(std::function<void()> handler) override {
        return _max.Add(std::move(handler));
    }
    void RaiseReachedMinHeight() { _min.Raise(); }
    void RaiseReachedMaxHeight() { _max.Raise(); }

    float InitialZoom() const override { return initialZoom; }
    Platform::Engine::Vector2 HeightBounds() const override { return heightBounds; }
    void SetHeightBounds(Platform::Engine::Vector2 bounds) override {
        heightBounds = bounds;
        calls.push_back("bounds " + Text(bounds.x) + " " + Text(bounds.y));
    }
    // Leaves a "zoom" entry, not one of its own: with fitFactor 2, FitView(3, true) stores zoom 6
    // and records "zoom 6 now".
    void FitView(float height, bool immediate) override { SetZoom(CalculateFitDistance(height), immediate); }
    // Records the amount without adding it to zoom, so GetZoom and GetZoomRatio answer as before.
    void ChangeZoom(float amount, bool immediate) override {
        calls.push_back("change zoom " + Text(amount) + How(immediate));
    }
    void ChangePosition(float yValue, bool immediate) override {
        calls.push_back("change position " + Text(yValue) + How(immediate));
    }
    void ChangeRotation(float amount, bool immediate) override {
        calls.push_back("change rotation " + Text(amount) + How(immediate));
    }
    void SetZoom(float value, bool immediate) override {
        zoom = value;
        calls.push_back("zoom " + Text(value) + How(immediate));
    }
    void SetFocusPoint(Platform::Engine::Vector3 position, bool immediate) override {
        calls.push_back("focus " + Text(position.x) + " " + Text(position.y) + " " + Text(position.z) + How(immediate));
    }
    void SetRotation(float rotation, bool immediate) override {
        calls.push_back("rotation " + Text(rotation) + How(immediate));
    }
    void ResetZoom(bool immediate) override { SetZoom(initialZoom, immediate); }
    void ResetRotation(bool immediate) override { calls.push_back(std::string("reset rotation") + How(immediate)); }
    // The test's zoomRatio wins over everything. Otherwise a zero zoom gives 0 instead of a
    // division by zero. With initialZoom -6 and zoom -4, useInitial gives 1.5, and without it the
    // result is 3 / -4 = -0.75.
    float GetZoomRatio(bool useInitial) const override {
        if (zoomRatio) return *zoomRatio;
        return zoom == 0.0f ? 0.0f : (useInitial ? initialZoom : 3.0f) / zoom;
    }
    float GetZoom() const override { return zoom; }
    float CalculateFitDistance(float height) const override { return height * fitFactor; }
    void FocusOnBottom() override { calls.push_back("bottom"); }

    std::vector<std::string> calls;
    float initialZoom = 0.0f;
    float zoom = 0.0f;
    float fitFactor = 1.0f;
    Platform::Engine::Vector2 heightBounds{0.0f, 100.0f};
    // When set, the zoom ratio whatever the zoom.
    std::optional<float> zoomRatio;

private:
    // Shortest text of a float: "2", "-4.5".
    static std::string Text(float value) {
        // std::to_string writes six decimals, so -4.5 starts as "-4.500000" and 2 as "2.000000".
        // Stripping zeros stops at the point, which keeps the zeros of 100; the bare point is then
        // dropped.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        // Negative zero, or a negative value that rounds to zero at six decimals, would otherwise
        // read "-0" and miss an expected "0".
        return text == "-0" ? "0" : text;
    }
    static const char* How(bool immediate) { return immediate ? " now" : " tween"; }

    Base::Collections::ListenerList<> _min;
    Base::Collections::ListenerList<> _max;
};

}  // namespace Game::Tower::Testing
