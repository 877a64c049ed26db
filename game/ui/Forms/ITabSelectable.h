#pragma once

namespace Game::UI {

// A field of a form that Tab can move the focus to.
class ITabSelectable {
public:
    virtual ~ITabSelectable() = default;
    // Unique while the program runs.
    virtual int Id() const = 0;
    virtual void Select() = 0;
};

// The form that keeps the Tab position.
class ITabSelector {
public:
    virtual ~ITabSelector() = default;
    virtual void SetSelected(const ITabSelectable& selectable) = 0;
};

}  // namespace Game::UI
