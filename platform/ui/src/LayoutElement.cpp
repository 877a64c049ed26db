#include "Platform/Ui/LayoutElement.h"

#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetRectTransform(); rect && GetGameObject().IsActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutElement::SetIgnoreLayout(bool value) {
    _ignoreLayout = value;
    SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
    _minWidth = value;
    SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
    _minHeight = value;
    SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
    _preferredWidth = value;
    SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
    _preferredHeight = value;
    SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
    _flexibleWidth = value;
    SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
    _flexibleHeight = value;
    SetDirty();
}
void LayoutElement::SetLayoutPriority(int value) {
    _layoutPriority = value;
    SetDirty();
}

}  // namespace Platform::Ui
