#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// How a UI tree looked when a reader walked it, so that a result computed from it (a
// ray cast, drawn geometry) can be kept while the tree still looks the same. Recorded
// during the walk: every object met (its parent, its place among the siblings, whether
// it was active, how many children it had and where it stood in the world), with the UI's change count for the
// tree and the counts of rectangles and behaviours made or destroyed. Matches() checks
// them all without looking at anything the walk did not meet: an object below an
// inactive one, or below a mask the walk did not enter, is no part of the result.
// While the top-level object's subtree version stands, nothing of the kind changed
// anywhere below it, and the check is a few loads whatever the tree's size.
//
// Objects met are never read again once a rectangle or behaviour has been made or
// destroyed anywhere, so a destroyed object is never touched.
class TreeStamp {
public:
    // Starts a new recording for a walk of the tree under `top`'s top-level object.
    void Begin(const Engine::Transform& top);
    // The walk met this object, the child at siblingIndex of its parent (-1 for the
    // walk's first object, whose place is not checked).
    void Meet(const Engine::Transform& transform, int siblingIndex);
    // Whether nothing recorded changed since Begin. False before any recording and after
    // Clear.
    bool Matches() const;
    void Clear();

private:
    struct Seen {
        const Engine::Transform* transform;
        const Engine::Transform* parent;
        int siblingIndex;
        int childCount;
        bool active;
        Engine::Matrix4x4 localToWorld;
    };
    bool CountsMatch() const;
    bool ObjectsMatch() const;

    const Engine::Transform* _top = nullptr;
    unsigned _changes = 0;
    // The top's subtree version the objects met were last found as they were against.
    mutable unsigned _subtreeVersion = 0;
    unsigned _rectEpoch = 0;
    unsigned _behaviourEpoch = 0;
    std::vector<Seen> _seen;
    bool _recorded = false;
};

}  // namespace Platform::Ui
