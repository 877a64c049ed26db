#pragma once

#include <string>
#include <vector>

#include "base/collections/ListenerList.h"
#include "game/tower/api/ITowerController.h"

namespace Game::Tower::Testing {

// A rig that holds what it is told: the zoom ratio and zoom a test sets, the calls it
// was given as text ("SetZoom 4"), and the two height events raised by the test.
class FakeTowerController final : public ITowerController {
public:
    Platform::Bus::Subscription AddOnReachedMinHeight(Listener listener) override {
        return reachedMinHeight.Add(std::move(listener));
    }
    Platform::Bus::Subscription AddOnReachedMaxHeight(Listener listener) override {
        return reachedMaxHeight.Add(std::move(listener));
    }
    float InitialZoom() const override { return initialZoom; }
    Platform::Engine::Vector2 HeightBounds() const override { return heightBounds; }
    void SetHeightBounds(Platform::Engine::Vector2 bounds) override { heightBounds = bounds; }
    void FitView(float height, bool) override { calls.push_back("FitView " + std::to_string(height)); }
    void ChangeZoom(float amount, bool) override { calls.push_back("ChangeZoom " + std::to_string(amount)); }
    void ChangePosition(float yValue, bool) override { calls.push_back("ChangePosition " + std::to_string(yValue)); }
    void ChangeRotation(float amount, bool) override { calls.push_back("ChangeRotation " + std::to_string(amount)); }
    void SetZoom(float value, bool) override { zoom = value; }
    void SetFocusPoint(Platform::Engine::Vector3 position, bool) override { focusPoint = position; }
    void SetRotation(float value, bool) override { rotation = value; }
    void ResetZoom(bool) override { zoom = initialZoom; }
    void ResetRotation(bool) override { rotation = 0.0f; }
    float GetZoomRatio(bool) const override { return zoomRatio; }
    float GetZoom() const override { return zoom; }
    float CalculateFitDistance(float height) const override { return height; }
    void FocusOnBottom() override { calls.push_back("FocusOnBottom"); }

    float initialZoom = 1.0f;
    float zoom = 1.0f;
    float zoomRatio = 1.0f;
    float rotation = 0.0f;
    Platform::Engine::Vector2 heightBounds{0.0f, 0.0f};
    Platform::Engine::Vector3 focusPoint;
    std::vector<std::string> calls;
    Base::Collections::ListenerList<> reachedMinHeight;
    Base::Collections::ListenerList<> reachedMaxHeight;
};

}  // namespace Game::Tower::Testing
