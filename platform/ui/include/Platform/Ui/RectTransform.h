#pragma once

#include <array>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// The rectangle of a UI object, laid out in its parent's rectangle: the anchors are
// fractions of the parent's rectangle, the size is sizeDelta plus the anchors' span of
// the parent, and the pivot sits at anchoredPosition from the anchors' reference point
// (the anchors' span lerped by the pivot). It drives the object's Transform: the local
// position's x and y are the pivot's place in the parent's space, so rotation and scale
// stay the Transform's. A parent without a rectangle counts as a zero-size one.
//
// The kept size and reference point are checked against the parent on each read (its
// rectangle's version, and whether the object moved to another parent): a parent that
// changes size moves and resizes the children with it; an object moved to another parent
// keeps its local position (as the Transform left it) and reads a new anchoredPosition.
class RectTransform : public Engine::Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    Engine::Vector2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Engine::Vector2 value);
    Engine::Vector2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Engine::Vector2 value);
    Engine::Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Engine::Vector2 value);
    Engine::Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Engine::Vector2 value);
    Engine::Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 value);
    Engine::Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(Engine::Vector3 value);
    // The lower-left and upper-right corners relative to the anchors.
    Engine::Vector2 GetOffsetMin() const;
    void SetOffsetMin(Engine::Vector2 value);
    Engine::Vector2 GetOffsetMax() const;
    void SetOffsetMax(Engine::Vector2 value);

    // In the object's own space: the pivot at the origin.
    Engine::Rect GetRect() const;
    Engine::Vector2 GetSize() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Engine::Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Engine::Vector3, 4>& corners) const;

    // Keeps the anchors and the pivot's place: sizeDelta takes what the span lacks.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one edge of the parent; the rectangle lies `inset` inside that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle, or null.
    RectTransform* GetParentRect() const;

    // Raised after the rectangle's size (or pivot) changed, from the UI's queue (never
    // inside a getter), after the behaviours' OnRectTransformDimensionsChange.
    UIEvent<>& OnSizeChanged() { return _sizeChanged; }

    // Sibling order, which is drawing order: later siblings are drawn over earlier ones.
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;

    // Brings the kept values in line with the parent; every reader calls it first.
    void Sync() const;
    // Changes once each time the size or pivot changes: children compare it.
    unsigned Version() const { return _version; }

    // The UI behaviours of the object in component order, with what the raycaster needs
    // of them; kept until a UI behaviour is made or destroyed anywhere.
    struct BehaviourEntry {
        UIBehaviour* behaviour;
        unsigned roles;
        const ICanvasRaycastFilter* filter;
    };
    const std::vector<BehaviourEntry>& Behaviours() const;

protected:
    void Awake() override;

private:
    void AfterChange(unsigned versionBefore);
    void PropagateToChildren();

    UIRuntime* _runtime;
    Engine::Vector2 _anchorMin{0.5f, 0.5f};
    Engine::Vector2 _anchorMax{0.5f, 0.5f};
    Engine::Vector2 _pivot{0.5f, 0.5f};
    Engine::Vector2 _sizeDelta{100.0f, 100.0f};
    UIEvent<> _sizeChanged;

    // Kept values, valid while the parent seen and its version are unchanged.
    mutable const void* _seenParent = this;  // never a parent: the first read looks up
    mutable RectTransform* _parentRect = nullptr;
    mutable unsigned _seenEpoch = 0;
    mutable unsigned _seenParentVersion = 0;
    mutable Engine::Vector2 _anchorReference;
    mutable Engine::Vector2 _size;
    mutable Engine::Vector2 _keptPivot;
    mutable unsigned _version = 1;
    mutable bool _stale = true;
    mutable std::vector<BehaviourEntry> _behaviours;
    mutable unsigned _behaviourEpoch = 0;
};

}  // namespace Platform::Ui
