/*
 * Lays out children in a row or a column with one set of code, steered by the axis (0 is width, 1
 * is height) and the isVertical flag. CalcAlongAxis turns the children's sizes into the group's
 * totals, and SetChildrenAlongAxis reads those totals back to share out the real size, so on each
 * axis the calculation has to run before the placement. The two concrete groups differ only in the
 * flag they pass.
 */
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Mathf;

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    // The paired settings use the axis numbering: 0 for width, 1 for height.
    _forceExpand[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    _forceExpand[1] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    _control[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    _control[1] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool value) {
    _scale[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool value) {
    _scale[1] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    // Affects only the order of placement; the totals are the same either way.
    _reverse = value;
    SetDirty();
}

// Gives the three sizes the layout works with. A child whose size is not controlled reports its
// present size as both min and preferred, so it neither shrinks nor grows by itself.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.GetSizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force expand lifts flexible to at least 1, so the child takes a share of any surplus: 0
    // becomes 1, while 3 stays 3.
    if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

// inputs: the children's min, preferred and flexible sizes on the axis;
// output: the group's own totals on it: summed along the group's direction (with the
//         spacing between children), the largest across it; padding added.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the group's direction: height in a row (false ^ true) or
    // width in a column (true ^ false).
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = GetRectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, _control[axis], _forceExpand[axis], min, preferred, flexible);
        const float scale = _scale[axis] ? child->GetTransform().GetLocalScale()[axis] : 1.0f;
        if (alongOtherAxis) {
            // Padding is added to each candidate because only the largest is kept. A group without
            // children keeps the starting value, the padding alone.
            totalMin = Mathf::Max(min * scale + padding, totalMin);
            totalPreferred = Mathf::Max(preferred * scale + padding, totalPreferred);
            totalFlexible = Mathf::Max(flexible * scale, totalFlexible);
        } else {
            totalMin += min * scale + _spacing;
            totalPreferred += preferred * scale + _spacing;
            totalFlexible += flexible * scale;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // Each child added a spacing after itself, and the last one has no neighbour. Two children
        // of 50 with spacing 10 and padding 20 give 20 + 60 + 60 - 10 = 130. Without children
        // there is nothing to take back.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below min, so the range interpolated in SetChildrenAlongAxis is
    // never negative.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Places the children on one axis. Across the group's direction each child is fitted to the inner
// size separately; along it the children follow one another and share the space through the
// totals.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnRect().GetRect().Size()[axis];
    const bool controlSize = _control[axis];
    const bool useScale = _scale[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    // Held by value, so the loops below run over a fixed list while children are being moved.
    const auto children = GetRectChildren();
    const int count = static_cast<int>(children.size());
    const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    // With three children in reverse order, order 0 picks index 2.
    auto childAt = [&](int order) { return children[static_cast<std::size_t>(_reverse ? count - 1 - order : order)]; };

    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (int order = 0; order < count; ++order) {
            RectTransform& child = *childAt(order);
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, _forceExpand[axis], min, preferred, flexible);
            const float scale = useScale ? child.GetTransform().GetLocalScale()[axis] : 1.0f;
            // With an inner size of 100, min 20 and preferred 60, an inflexible child gets 60 and
            // a flexible one 100. A min above the inner size wins, and the child then overflows.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // An uncontrolled child keeps its size and is only shifted inside its cell: a cell
                // of 100, a child of 60 and alignment 0.5 give 20.
                const float offsetInCell = (required - child.GetSizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? GetPadding().left : GetPadding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // No child can grow, so the whole block is aligned instead. The padding is taken off
            // because GetStartOffset is given content sizes without it, as in the branch above.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // Surplus per unit of flexible size: 60 left over and a total of 3 give 20, so a child
            // with flexible 2 grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero; min and preferred then match, so 0 serves.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        // How far the group is between its min and preferred size. Size 150 between 100 and 200
        // gives 0.5, so a child with min 40 and preferred 80 gets 60.
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (int order = 0; order < count; ++order) {
        RectTransform& child = *childAt(order);
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, _forceExpand[axis], min, preferred, flexible);
        const float scale = useScale ? child.GetTransform().GetLocalScale()[axis] : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child.GetSizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell, scale);
        }
        // The step uses the scaled size: a child of 50 at scale 2 with spacing 10 moves the next
        // one by 110.
        position += childSize * scale + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step comes before the child list is read; the vertical calculation does not repeat
    // it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // In a column width is the cross axis, so this takes the widest child, while the vertical
    // calculation adds up the heights.
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Platform::Ui
