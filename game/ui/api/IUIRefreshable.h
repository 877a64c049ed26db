#pragma once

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

}  // namespace Game::UI
