#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Ui/Fwd.h"

namespace App::Testing {

// A picture of a window, its rows from the top, three bytes a pixel (red, green, blue).
struct WindowPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
    // Why there is no picture (empty when there is one).
    std::string Error;

    bool Ok() const { return Error.empty(); }
    const std::uint8_t* At(int x, int y) const {
        return &Rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3];
    }

    // A screenshot the program wrote (its texture's rows go from the bottom).
    static WindowPicture FromTexture(const Platform::Ui::Texture2D& texture);
    // What the X server `display` shows now in the top-level window titled `title`: the
    // test's own look at the running program's window, as a player would see it.
    static WindowPicture Grab(const std::string& display, const std::string& title);
    // As a PNG, to be looked at when a check fails; the reason when it cannot be written.
    std::string WritePng(const std::filesystem::path& file) const;
};

}  // namespace App::Testing
