#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// The UI's start-up values; the renderer replaces the screen size with its window's.
struct UIRuntimeSettings {
    Engine::Vector2 ScreenSize{1920.0f, 1080.0f};
    // Dots per inch of the screen, for a scaler that keeps physical sizes.
    float ScreenDpi = 96.0f;
};

// The UI's per-engine state (an engine extension, so the layer keeps no global state):
// the screen it lays canvases out on, the enabled canvases, raycasters, event systems
// and selectables, the layout rebuild queue and the frame's UI pass.
//
// The UI pass runs once a frame at PostLateUpdate, after every LateUpdate: root canvases
// take the screen size and their scalers' factor, layout groups whose children changed
// are marked, the marked layouts are rebuilt parents first, size-changed call-backs run,
// then WillRenderCanvases is raised for a renderer.
class UIRuntime {
public:
    UIRuntime();
    ~UIRuntime();
    UIRuntime(const UIRuntime&) = delete;
    UIRuntime& operator=(const UIRuntime&) = delete;

    // The running engine's (made on first use); Current throws std::logic_error and
    // TryCurrent answers null when no engine runs.
    static UIRuntime& Current();
    static UIRuntime* TryCurrent();

    void Configure(const UIRuntimeSettings& settings);
    Engine::Vector2 GetScreenSize() const { return _settings.ScreenSize; }
    // Root canvases follow at once (their rectangles and size-changed call-backs).
    void SetScreenSize(Engine::Vector2 size);
    float GetScreenDpi() const { return _settings.ScreenDpi; }

    // The font labels use when they name none (the renderer draws with the same one).
    void SetDefaultFont(std::shared_ptr<const Font> font) { _defaultFont = std::move(font); }
    const std::shared_ptr<const Font>& GetDefaultFont() const { return _defaultFont; }

    // Registries, filled by the components while they are enabled, in enabling order.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    void Register(BaseRaycaster& raycaster);
    void Unregister(BaseRaycaster& raycaster);
    const std::vector<BaseRaycaster*>& Raycasters() const { return _raycasters; }
    void Register(EventSystem& eventSystem);
    void Unregister(EventSystem& eventSystem);
    // The first enabled event system, or null.
    EventSystem* CurrentEventSystem() const { return _eventSystems.empty() ? nullptr : _eventSystems.front(); }
    void SetCurrentEventSystem(EventSystem& eventSystem);
    void Register(Selectable& selectable);
    void Unregister(Selectable& selectable);
    const std::vector<Selectable*>& Selectables() const { return _selectables; }
    void Register(LayoutGroup& group);
    void Unregister(LayoutGroup& group);

    // Layout: a root marked here is rebuilt in this frame's UI pass. Marks made while the
    // pass rebuilds are dropped, as a rebuild that changes sizes would otherwise mark
    // itself again for ever.
    void MarkLayoutRootForRebuild(RectTransform& layoutRoot);
    bool IsLayoutRebuildPending(const RectTransform& layoutRoot) const;
    bool IsPerformingLayout() const { return _performingLayout; }

    // Rectangles: a counter that changes whenever rectangles are made or destroyed, so
    // a rectangle's kept parent lookup knows when to look again.
    unsigned RectStructureEpoch() const { return _rectEpoch; }
    void RectStructureChanged() { ++_rectEpoch; }
    // Size-changed call-backs are queued while sizes are computed and run here, never
    // inside a getter; a call while they run returns at once (the running flush takes
    // what is queued meanwhile).
    void QueueDimensionsChanged(RectTransform& rect);
    // Changes whenever a UI behaviour is made or destroyed: the per-object lists of
    // behaviours the raycaster walks are kept until it changes.
    unsigned BehaviourEpoch() const { return _behaviourEpoch; }
    void BehavioursChanged() { ++_behaviourEpoch; }
    // The rectangle of an object that has been active (rectangles enter when they wake),
    // found without asking the type system: the raycaster's walk asks for every object.
    RectTransform* RectOf(const Engine::GameObject& gameObject) const;
    void Track(RectTransform& rect);
    void Untrack(RectTransform& rect);
    void FlushDimensionsChanged();

    // What is drawn and hit: a count per top-level object of the hierarchy that changes
    // whenever something below it changes that a renderer or a ray cast reads and the
    // hierarchy itself does not show (a colour, sprite, text, fill, an enabled state, a
    // canvas group, a rectangle's size, a mask, a sorting order, a focus). Moves, parents,
    // sibling order and active states are the hierarchy's own: a reader that keeps results
    // checks those itself (TreeStamp).
    void MarkChanged(const Engine::Transform& where);
    unsigned ChangeCount(const Engine::Transform& top) const;

    // The frame's UI pass; tests may call it between frames.
    void PerformUpdate();
    UIEvent<> WillRenderCanvases;

private:
    UIRuntimeSettings _settings;
    std::shared_ptr<const Font> _defaultFont;
    std::vector<Canvas*> _canvases;
    std::vector<BaseRaycaster*> _raycasters;
    std::vector<EventSystem*> _eventSystems;
    std::vector<Selectable*> _selectables;
    std::vector<LayoutGroup*> _layoutGroups;
    std::vector<Engine::ObjectHandle<Canvas>> _passCanvases;
    std::vector<Engine::ObjectHandle<RectTransform>> _layoutQueue;
    std::vector<Engine::ObjectHandle<RectTransform>> _dimensionQueue;
    unsigned _rectEpoch = 1;
    unsigned _behaviourEpoch = 1;
    std::unordered_map<const Engine::GameObject*, RectTransform*> _rects;
    std::unordered_map<const Engine::Transform*, unsigned> _changes;
    bool _performingLayout = false;
    bool _flushingDimensions = false;
    // Read by the frame action: false once this runtime is gone.
    std::shared_ptr<bool> _alive;
};

}  // namespace Platform::Ui
