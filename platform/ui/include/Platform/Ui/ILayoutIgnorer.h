#pragma once

namespace Platform::Ui {

// An object whose layout group leaves it out while this says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool GetIgnoreLayout() const = 0;
};

}  // namespace Platform::Ui
