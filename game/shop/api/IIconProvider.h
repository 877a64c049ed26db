#pragma once

#include <memory>

namespace Platform::Ui {
class Sprite;
}

namespace Runtime::Shop {

class IIconProvider {
public:
    virtual ~IIconProvider() = default;
    virtual std::shared_ptr<Platform::Ui::Sprite> Icon() const = 0;
};

}  // namespace Runtime::Shop
