#pragma once

#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace Platform::Ui {

// Children in a row, left to right (right to left when reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Platform::Ui
