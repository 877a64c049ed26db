/*
 * Keeps the lists and queues shared by the UI of one engine and runs their update in the
 * PostLateUpdate step. Components register themselves, and changes of size or layout are only
 * queued when they happen. PerformUpdate then works them off in a fixed order: canvases follow the
 * screen, layout groups check their children, size changes are reported, layouts are rebuilt
 * parents first, the resulting size changes are reported, and WillRenderCanvases fires.
 */
#include "Platform/Ui/UIRuntime.h"

#include <algorithm>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/LayoutGroup.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

namespace {

template <class T>
void Add(std::vector<T*>& list, T& item) {
    // Registering twice has no effect, so one Remove is enough to take an item out.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void Remove(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

// Makes a snapshot to loop over while the called code may change the list or destroy its items.
template <class T>
std::vector<Engine::ObjectHandle<T>> Handles(const std::vector<T*>& list) {
    return {list.begin(), list.end()};
}

int ParentCount(const RectTransform& rect) {
    int count = 0;
    for (const Engine::Transform* parent = rect.GetTransform().GetParent(); parent; parent = parent->GetParent())
        ++count;
    return count;
}

}  // namespace

UIRuntime::UIRuntime() : _alive(std::make_shared<bool>(true)) {
    Engine::Engine* engine = Engine::Engine::TryCurrent();
    if (!engine) return;
    std::weak_ptr<bool> alive = _alive;
    engine->Loop().AddAction(Async::PlayerLoopTiming::PostLateUpdate, [this, alive] {
        // The action captures a bare this and may be called after the runtime is gone. The token
        // dies with the runtime, so an expired one ends the action before this is touched.
        if (alive.expired()) return false;
        try {
            PerformUpdate();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
        return true;
    });
}

UIRuntime::~UIRuntime() = default;

UIRuntime& UIRuntime::Current() { return Engine::Engine::Current().Extension<UIRuntime>(); }

// Gives null only when there is no engine; the extension itself is taken by reference.
UIRuntime* UIRuntime::TryCurrent() {
    Engine::Engine* engine = Engine::Engine::TryCurrent();
    return engine ? &engine->Extension<UIRuntime>() : nullptr;
}

void UIRuntime::Configure(const UIRuntimeSettings& settings) {
    _settings.ScreenDpi = settings.ScreenDpi;
    SetScreenSize(settings.ScreenSize);
}

void UIRuntime::SetScreenSize(Engine::Vector2 size) {
    if (size.x == _settings.ScreenSize.x && size.y == _settings.ScreenSize.y) return;
    _settings.ScreenSize = size;
    for (const auto& handle : Handles(_canvases)) {
        if (Canvas* canvas = handle.Get(); canvas && canvas->IsRootCanvas()) canvas->UpdateRootRect();
    }
}

RectTransform* UIRuntime::RectOf(const Engine::GameObject& gameObject) const {
    auto found = _rects.find(&gameObject);
    return found == _rects.end() ? nullptr : found->second;
}

void UIRuntime::Track(RectTransform& rect) { _rects[&rect.GetGameObject()] = &rect; }

void UIRuntime::Untrack(RectTransform& rect) {
    // Found by its object, as it was tracked: a scene of many rectangles is unloaded in
    // time linear in them.
    const auto found = _rects.find(&rect.GetGameObject());
    // The entry is erased only if it still names this rectangle, so another one tracked since for
    // the same object is kept.
    if (found != _rects.end() && found->second == &rect) _rects.erase(found);
}

void UIRuntime::MarkChanged(const Engine::Transform& where) {
    // Changes are counted per hierarchy, under its topmost transform. ChangeCount does not climb,
    // so it has to be given that top, and it gives 0 for a hierarchy with no recorded change.
    const Engine::Transform* top = &where;
    while (const Engine::Transform* parent = top->GetParent()) top = parent;
    ++_changes[top];
}

unsigned UIRuntime::ChangeCount(const Engine::Transform& top) const {
    const auto found = _changes.find(&top);
    return found == _changes.end() ? 0u : found->second;
}

void UIRuntime::Register(Canvas& canvas) { Add(_canvases, canvas); }
void UIRuntime::Unregister(Canvas& canvas) { Remove(_canvases, canvas); }
void UIRuntime::Register(BaseRaycaster& raycaster) { Add(_raycasters, raycaster); }
void UIRuntime::Unregister(BaseRaycaster& raycaster) { Remove(_raycasters, raycaster); }
void UIRuntime::Register(EventSystem& eventSystem) { Add(_eventSystems, eventSystem); }
void UIRuntime::Unregister(EventSystem& eventSystem) { Remove(_eventSystems, eventSystem); }
void UIRuntime::Register(Selectable& selectable) { Add(_selectables, selectable); }
void UIRuntime::Unregister(Selectable& selectable) { Remove(_selectables, selectable); }
void UIRuntime::Register(LayoutGroup& group) { Add(_layoutGroups, group); }
void UIRuntime::Unregister(LayoutGroup& group) { Remove(_layoutGroups, group); }

void UIRuntime::SetCurrentEventSystem(EventSystem& eventSystem) {
    // Moves the event system to the front of the list; one that is not active and enabled is taken
    // out and not put back.
    Remove(_eventSystems, eventSystem);
    if (eventSystem.IsActiveAndEnabled()) _eventSystems.insert(_eventSystems.begin(), &eventSystem);
}

void UIRuntime::MarkLayoutRootForRebuild(RectTransform& layoutRoot) {
    // Requests made while layouts are being rebuilt are dropped, as otherwise the rebuild's own
    // changes could queue another one for the next update. A root already waiting is not queued
    // twice.
    if (_performingLayout || IsLayoutRebuildPending(layoutRoot)) return;
    _layoutQueue.emplace_back(&layoutRoot);
}

bool UIRuntime::IsLayoutRebuildPending(const RectTransform& layoutRoot) const {
    return std::any_of(_layoutQueue.begin(), _layoutQueue.end(),
                       [&layoutRoot](const auto& handle) { return handle.Get() == &layoutRoot; });
}

void UIRuntime::QueueDimensionsChanged(RectTransform& rect) {
    for (const auto& handle : _dimensionQueue) {
        if (handle.Refers(&rect)) return;
    }
    _dimensionQueue.emplace_back(&rect);
}

// inputs: the rectangles whose size changed since the last flush;
// output: their behaviours' OnRectTransformDimensionsChange and size-changed listeners,
//         including those of changes the call-backs themselves cause.
void UIRuntime::FlushDimensionsChanged() {
    // A call-back that asks for a flush returns here at once; the outer loop picks up whatever it
    // queued.
    if (_flushingDimensions) return;
    _flushingDimensions = true;
    // Runs until no change is left. If the call-back for A resizes B, B lands in the fresh queue
    // and is reported in the next round, so call-backs that keep resizing would keep this loop
    // going.
    while (!_dimensionQueue.empty()) {
        std::vector<Engine::ObjectHandle<RectTransform>> batch;
        batch.swap(_dimensionQueue);
        for (const auto& handle : batch) {
            RectTransform* rect = handle.Get();
            if (!rect || !rect->GetGameObject().IsActiveInHierarchy()) continue;
            // Handles to the behaviours are gathered first, because a call-back may add or destroy
            // components on this object.
            std::vector<Engine::ObjectHandle<UIBehaviour>> behaviours;
            for (const auto& component : rect->GetGameObject().Components()) {
                if (auto* behaviour = dynamic_cast<UIBehaviour*>(component.get())) behaviours.emplace_back(behaviour);
            }
            for (const auto& each : behaviours) {
                UIBehaviour* behaviour = each.Get();
                if (!behaviour || !behaviour->IsActive()) continue;
                // An exception is logged for its behaviour and the others still get their call.
                try {
                    behaviour->OnRectTransformDimensionsChange();
                } catch (...) {
                    Log::Debug::LogException(std::current_exception(), behaviour);
                }
            }
            // The behaviours' call-backs may have destroyed the rectangle, so it is looked up
            // again before its listeners are told.
            if (RectTransform* still = handle.Get()) still->OnSizeChanged().Invoke();
        }
    }
    _flushingDimensions = false;
}

void UIRuntime::PerformUpdate() {
    // Handles, as a call-back may destroy what is listed; their storage is kept from
    // frame to frame.
    _passCanvases.assign(_canvases.begin(), _canvases.end());
    for (const auto& handle : _passCanvases) {
        if (Canvas* canvas = handle.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            canvas->FollowScreen();
        }
    }
    _passCanvases.clear();
    // Straight from the list: a group's check runs no component's code, so nothing is
    // enabled, disabled or destroyed meanwhile, and a group leaves the list when it is
    // disabled or destroyed. A group whose children stand costs a load.
    for (LayoutGroup* group : _layoutGroups) group->CheckChildren();
    FlushDimensionsChanged();

    std::vector<Engine::ObjectHandle<RectTransform>> queue;
    // Requests made from here until the rebuild loop starts go into the emptied queue and wait for
    // the next update.
    queue.swap(_layoutQueue);
    std::vector<std::pair<int, RectTransform*>> roots;
    for (const auto& handle : queue) {
        if (RectTransform* rect = handle.Get()) roots.emplace_back(ParentCount(*rect), rect);
    }
    // Parents are rebuilt before the roots beneath them, since a parent's layout can set their
    // size. Depths 3, 1, 2, 1 become 1, 1, 2, 3, and roots of equal depth keep the order in which
    // they were queued.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Sorting needs bare pointers, but a rebuild may destroy a later root, so the sorted list goes
    // back into handles.
    std::vector<Engine::ObjectHandle<RectTransform>> ordered;
    for (const auto& [depth, rect] : roots) ordered.emplace_back(rect);
    _performingLayout = true;
    for (const auto& handle : ordered) {
        RectTransform* rect = handle.Get();
        if (rect && rect->GetGameObject().IsActiveInHierarchy()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    _performingLayout = false;
    // Reports the sizes set by the rebuild before WillRenderCanvases, so its listeners run after
    // the size call-backs.
    FlushDimensionsChanged();
    WillRenderCanvases.Invoke();
}

}  // namespace Platform::Ui
