#include "Platform/Ui/TreeStamp.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

namespace {

const Engine::Transform& TopOf(const Engine::Transform& transform) {
    const Engine::Transform* top = &transform;
    while (const Engine::Transform* parent = top->GetParent()) top = parent;
    return *top;
}

}  // namespace

void TreeStamp::Begin(const Engine::Transform& top) {
    const UIRuntime* runtime = UIRuntime::TryCurrent();
    _top = &TopOf(top);
    _subtreeVersion = _top->GetSubtreeVersion();
    _changes = runtime ? runtime->ChangeCount(*_top) : 0u;
    _rectEpoch = runtime ? runtime->RectStructureEpoch() : 0u;
    _behaviourEpoch = runtime ? runtime->BehaviourEpoch() : 0u;
    _seen.clear();
    _recorded = runtime != nullptr;
}

void TreeStamp::Meet(const Engine::Transform& transform, int siblingIndex) {
    const bool active = transform.GetGameObject().IsActiveSelf();
    _seen.push_back({&transform, transform.GetParent(), siblingIndex, transform.ChildCount(), active,
                     active ? transform.GetLocalToWorldMatrix() : Engine::Matrix4x4{}});
}

void TreeStamp::Clear() {
    _recorded = false;
    _seen.clear();
}

bool TreeStamp::CountsMatch() const {
    const UIRuntime* runtime = UIRuntime::TryCurrent();
    return runtime && runtime->RectStructureEpoch() == _rectEpoch && runtime->BehaviourEpoch() == _behaviourEpoch &&
           runtime->ChangeCount(*_top) == _changes;
}

// inputs: the objects met by the recorded walk, still alive while no rectangle or
//         behaviour was made or destroyed; the top's subtree version;
// output: true when each is where, and as, it was: at once while the top's subtree
//         version stands, else by looking at each (and, if all are as they were, the
//         version is taken as the new one to compare with).
bool TreeStamp::Matches() const {
    if (!_recorded || !CountsMatch()) return false;
    const unsigned version = _top->GetSubtreeVersion();
    if (version == _subtreeVersion) return true;
    if (!ObjectsMatch()) return false;
    _subtreeVersion = version;
    return true;
}

bool TreeStamp::ObjectsMatch() const {
    for (const Seen& seen : _seen) {
        const Engine::Transform& transform = *seen.transform;
        if (transform.GetParent() != seen.parent || transform.ChildCount() != seen.childCount) return false;
        if (seen.siblingIndex >= 0) {
            if (!seen.parent || seen.parent->ChildCount() <= seen.siblingIndex ||
                seen.parent->GetChild(seen.siblingIndex) != &transform)
                return false;
        }
        const bool active = transform.GetGameObject().IsActiveSelf();
        if (active != seen.active) return false;
        if (active && transform.GetLocalToWorldMatrix().values != seen.localToWorld.values) return false;
    }
    return true;
}

}  // namespace Platform::Ui
