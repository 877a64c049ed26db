#pragma once

namespace Platform::Ui {

// Sets rectangles in the layout pass: widths first (SetLayoutHorizontal), then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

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

// A controller that places its children.
class ILayoutGroup : public ILayoutController {};

// An object whose layout group leaves it out while this says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool GetIgnoreLayout() const = 0;
};

// A controller that sizes its own rectangle; it runs before the object's groups.
class ILayoutSelfController : public ILayoutController {};

}  // namespace Platform::Ui
