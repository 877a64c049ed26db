#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEnums.h"

namespace Platform::Ui {

// The root of a drawn UI tree, or a nested canvas inside one. A root canvas in screen
// space sizes its rectangle to the screen divided by its scale factor (a canvas scaler
// on the object computes that factor); overlay canvases lie in screen pixels, camera
// canvases on a plane planeDistance in front of their camera (overlay when they have no
// camera). Nested canvases take the root's sorting unless they override it.
class Canvas : public UIBehaviour {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // Borrowed; the owner outlives the canvas or clears it.
    ICanvasCamera* GetWorldCamera() const { return _worldCamera; }
    void SetWorldCamera(ICanvasCamera* camera);
    float GetPlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    // Sorting layers are drawn in ascending id; within a layer, ascending order.
    int GetSortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id);
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool GetOverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    // What drawing uses: the canvas's own values when it is a root or overrides sorting,
    // else its parent canvas's.
    int GetEffectiveSortingLayerID() const;
    int GetEffectiveSortingOrder() const;

    // The root's factor; nested canvases read their root's.
    float GetScaleFactor() const;
    void SetScaleFactor(float factor);
    float GetReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }

    // The nearest active and enabled canvas above, or null.
    Canvas* GetParentCanvas() const;
    bool IsRootCanvas() const { return GetParentCanvas() == nullptr; }
    Canvas& GetRootCanvas();
    // The camera events on this canvas are seen through: none for overlay (and for a
    // camera canvas without a camera).
    ICanvasCamera* GetEventCamera() const;
    // Overlay, or a camera canvas with no camera.
    bool IsScreenOverlay() const;

    // Never null once the canvas woke (it adds one).
    RectTransform& GetCanvasRect() const;

    // Places a root screen-space canvas on the screen (or its camera's plane); the canvas
    // does it at once when it is enabled or its mode, camera or scale factor changes (its
    // scaler when a setting changes), the UI runtime when the screen changes.
    void UpdateRootRect();
    // The UI pass's call, every frame: UpdateRootRect, unless the screen is the one the
    // canvas was last placed for and nothing moved, resized or reparented the canvas or
    // anything below it since (its transform's subtree version stands). A camera
    // canvas follows its camera every frame.
    void FollowScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Placed(Engine::Vector2 screen, float dpi);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    ICanvasCamera* _worldCamera = nullptr;
    float _planeDistance = 100.0f;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    mutable RectTransform* _rect = nullptr;
    // What the last placement was made for.
    struct Placement {
        bool valid = false;
        float screenX = 0.0f;
        float screenY = 0.0f;
        float dpi = 0.0f;
        unsigned subtreeVersion = 0;
    };
    Placement _placed;
};

}  // namespace Platform::Ui
