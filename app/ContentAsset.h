#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/serialization/ConfigAssetLoader.h"

namespace App {

// One configuration asset read into its record. A missing or malformed file is a
// start-up error that names it.
template <typename T>
std::shared_ptr<T> LoadContentAsset(const std::filesystem::path& path) {
    auto result = Base::Serialization::ConfigAssetLoader::Load<T>(path);
    if (!result) throw std::runtime_error(result.Error());
    return std::make_shared<T>(std::move(result).Value());
}

}  // namespace App
