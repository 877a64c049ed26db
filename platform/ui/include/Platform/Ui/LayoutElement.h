/*
 * Keeps hand-set sizes in plain fields and hands them to the layout pass through the
 * ILayoutElement getters, without measuring anything. Enabling and disabling both go through
 * SetDirty, since either changes what the surrounding layout has to count.
 */
#pragma once

#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Sizes set by hand for the layout around the object (-1: no opinion), with priority 1
// over the sizes graphics report; or, ignoring layout, the object is left out.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool GetIgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int value);

    // Nothing to compute: the getters return stored values, so they do not depend on the Calculate
    // calls having run.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return _minWidth; }
    float GetPreferredWidth() const override { return _preferredWidth; }
    float GetFlexibleWidth() const override { return _flexibleWidth; }
    float GetMinHeight() const override { return _minHeight; }
    float GetPreferredHeight() const override { return _preferredHeight; }
    float GetFlexibleHeight() const override { return _flexibleHeight; }
    int GetLayoutPriority() const override { return _layoutPriority; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool _ignoreLayout = false;
    // Each size stands alone: a minimum of 100 with the rest at -1 leaves preferred and flexible
    // to another element. Zero is a real request, unlike -1.
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    // Image, Label and LayoutGroup report 0, so 1 outranks them.
    int _layoutPriority = 1;
};

}  // namespace Platform::Ui
