#pragma once

#include <memory>
#include <string>

#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// A font ready to measure and draw, or the reason there is none.
struct FontLoadResult {
    std::shared_ptr<const Ui::Font> Loaded;
    std::string Error;

    bool Ok() const { return Loaded != nullptr; }
};

}  // namespace Platform::Ui
