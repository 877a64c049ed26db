/*
 * Gives access to an item's sprite without tying the caller to its concrete type.
 */
#pragma once

#include <memory>

namespace Platform::Ui {
class Sprite;
}

namespace Game::Shop {

class IIconProvider {
public:
    virtual ~IIconProvider() = default;
    virtual std::shared_ptr<Platform::Ui::Sprite> Icon() const = 0;
};

}  // namespace Game::Shop
