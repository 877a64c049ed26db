/*
 * Routes the horizontal and vertical layout callbacks into one shared routine that is told the
 * axis, while enabling the component or a change in its rectangle's dimensions goes through
 * SetDirty.
 */
#pragma once

#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Sizes its own rectangle to its layout's minimum or preferred size, per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode GetHorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode GetVerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    // Indexed by axis, 0 horizontal and 1 vertical, matching the numbers the layout callbacks
    // pass; both axes start unconstrained.
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Platform::Ui
