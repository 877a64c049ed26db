#pragma once

namespace Platform::Ui {

// What an object asks of the layout around it. A negative value means "no opinion":
// another element on the object (or the default) decides. The Calculate calls come
// first in each pass, children before parents.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float GetMinWidth() const = 0;
    virtual float GetPreferredWidth() const = 0;
    virtual float GetFlexibleWidth() const = 0;
    virtual float GetMinHeight() const = 0;
    virtual float GetPreferredHeight() const = 0;
    virtual float GetFlexibleHeight() const = 0;
    // The element with the highest priority on an object wins.
    virtual int GetLayoutPriority() const = 0;
};

}  // namespace Platform::Ui
