#pragma once

#include <vector>

#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEnums.h"

namespace Platform::Ui {

// Insets on the four sides of a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// The base of groups that place their children: the children it lays out are the
// active child rectangles that do not ignore layout, in sibling order. As a layout
// element it reports what its children need (plus padding). The UI pass checks once a
// frame whether its active children changed (added, removed, activated, reordered)
// and marks the layout dirty if so; the transform's children version says at once
// whether anything of the kind happened since the last check.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    ~LayoutGroup() override;

    RectOffset GetPadding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return _totalMin[0]; }
    float GetPreferredWidth() const override { return _totalPreferred[0]; }
    float GetFlexibleWidth() const override { return _totalFlexible[0]; }
    float GetMinHeight() const override { return _totalMin[1]; }
    float GetPreferredHeight() const override { return _totalPreferred[1]; }
    float GetFlexibleHeight() const override { return _totalFlexible[1]; }
    int GetLayoutPriority() const override { return 0; }

    const std::vector<RectTransform*>& GetRectChildren() const { return _rectChildren; }

    // Marks the layout for the frame's pass (nothing while inactive).
    void SetDirty();
    // The UI pass's check: true (and marked dirty) when the children to lay out changed.
    bool CheckChildren();

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where children start on the axis for content of this size, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/center/right, or upper/middle/lower.
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the upper left and places it (and sizes it) along the axis.
    static void SetChildAlongAxis(RectTransform& rect, int axis, float position, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform& rect, int axis, float position, float size, float scaleFactor);
    RectTransform& OwnRect() const;

private:
    // Whether the active children are those of the signature, in that order.
    bool SignatureMatches() const;
    std::vector<int> ChildrenSignature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    std::vector<int> _signature;
    // The transform's children version the signature was last checked against.
    unsigned _childrenVersion = 0;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace Platform::Ui
