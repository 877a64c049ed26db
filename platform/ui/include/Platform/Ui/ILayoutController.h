#pragma once

namespace Platform::Ui {

// Sets rectangles in the layout pass: widths first (SetLayoutHorizontal), then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace Platform::Ui
