#pragma once

#include <memory>
#include <string>

#include "Platform/Ui/Texture2D.h"

namespace Platform::Ui {

// A decoded texture, or the reason there is none.
struct TextureLoadResult {
    std::shared_ptr<const Texture2D> Loaded;
    std::string Error;

    bool Ok() const { return Loaded != nullptr; }
};

}  // namespace Platform::Ui
