#pragma once

#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// A panel painted from one model object.
template <class T>
class IUIRefreshable {
public:
    virtual ~IUIRefreshable() = default;
    // The model last given to Refresh.
    virtual const T& Info() const = 0;
    virtual void Refresh(T info) = 0;
};

// A canvas component painted from one model: Refresh keeps the model, then paints. The
// panel never paints itself from Info on its own; Refresh is the only way it is painted.
// A value model (a record) is held as a copy.
template <class T>
class UIRefreshable : public UIComponent, public IUIRefreshable<T> {
public:
    const T& Info() const override { return _info; }

    // Both steps go through the virtual slots, so a subclass may intercept either.
    void Refresh(T info) override {
        SetInfo(info);
        OnRefresh(info);
    }

protected:
    virtual void SetInfo(const T& info) { _info = info; }
    // Each panel paints itself here.
    virtual void OnRefresh(const T& info) = 0;

private:
    T _info{};
};

// Marks a window-like panel painted from one model (the dialog box, the tooltip).
template <class T>
class UIPanel : public UIRefreshable<T> {};

}  // namespace Game::UI
