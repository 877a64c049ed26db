#pragma once

#include "Platform/Ui/LayoutGroup.h"

namespace Platform::Ui {

// Children in a row or a column with spacing between them. Along the group's axis the
// children share the space: each gets its minimum, then up to its preferred size as the
// space allows, then the rest in proportion to flexible sizes (force-expand counts every
// child as flexible 1). Across it each child fills the space, within its min and
// preferred sizes (its preferred one unless it is flexible). Without size control the
// children keep their own sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool GetChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool value);
    bool GetChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool value);
    bool GetChildControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool value);
    bool GetChildControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool value);
    bool GetChildScaleWidth() const { return _scale[0]; }
    void SetChildScaleWidth(bool value);
    bool GetChildScaleHeight() const { return _scale[1]; }
    void SetChildScaleHeight(bool value);
    bool GetReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _control[2] = {true, true};
    bool _scale[2] = {false, false};
    bool _reverse = false;
};

// Children in a row, left to right (right to left when reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children in a column, top to bottom (bottom to top when reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Platform::Ui
