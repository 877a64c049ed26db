#pragma once

#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace Platform::Ui {

// Children in a column, top to bottom (bottom to top when reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Platform::Ui
