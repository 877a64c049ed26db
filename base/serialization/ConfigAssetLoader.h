#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Json/ParseResult.h"

namespace Base::Serialization {

// Reads a configuration asset: a JSON file under content/ whose members override the
// defaults that the asset's constructor holds. A missing member keeps its default; a
// missing file, malformed JSON or a member of the wrong type is an error that names the
// file, for the start-up to report.
class ConfigAssetLoader {
public:
    template <typename T>
    static Platform::Json::ParseResult<T> Load(const std::filesystem::path& path) {
        std::string text;
        std::string error;
        if (!ReadText(path, text, error)) return Platform::Json::ParseResult<T>::Fail(error);
        return Parse<T>(text, path.string());
    }

    // The same for text already read; `source` names it in errors.
    template <typename T>
    static Platform::Json::ParseResult<T> Parse(std::string_view text, const std::string& source) {
        auto document = Platform::Json::ParseDocument(text);
        if (!document) return Platform::Json::ParseResult<T>::Fail(MalformedMessage(source, document.Error()));
        auto asset = Platform::Json::Convert<T>(document.Value());
        if (!asset) return Platform::Json::ParseResult<T>::Fail(MalformedMessage(source, asset.Error()));
        return asset;
    }

private:
    static bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error);
    static std::string MalformedMessage(const std::string& source, const std::string& reason);
};

}  // namespace Base::Serialization
