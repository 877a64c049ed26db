#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Json.h"
#include "base/serialization/CompressionUtils.h"

namespace Base::Serialization {

// JSON serialization joined with the text compression of CompressionUtils: the value of
// every saved player record is Base64 of GZip of its UTF-8 JSON text. Nothing throws:
// every failure is logged as an exception and reported as false.
class SerializeCompressionUtil {
public:
    // Null settings mean the writer's defaults (one line). A record whose JSON text is
    // larger than CompressionUtils::MaxDecompressedBytes is refused (false, null data, the
    // reason logged and in `error`): it could be stored but never read back.
    template <typename T>
    static bool TryCompressAndSerialize(const T& value, std::optional<std::string>& data, std::string& error,
                                        const Platform::Json::SerializerSettings* customSerializerSettings = nullptr) {
        data.reset();
        error.clear();
        try {
            const std::string json = Platform::Json::Serialize(value, SettingsOrDefault(customSerializerSettings));
            CompressionUtils::RequireDecompressible(json.size(), "The record's JSON text");
            auto compressed = CompressionUtils::Compress(std::optional<std::string_view>(json));
            if (!compressed) {
                error = "The record could not be compressed.";  // the reason is logged by CompressionUtils
                return false;
            }
            data = std::move(*compressed);
            return true;
        } catch (...) {
            error = MessageOf(std::current_exception());
            LogFailure(std::current_exception());
            return false;
        }
    }
    template <typename T>
    static bool TryCompressAndSerialize(const T& value, std::optional<std::string>& data,
                                        const Platform::Json::SerializerSettings* customSerializerSettings = nullptr) {
        std::string error;
        return TryCompressAndSerialize(value, data, error, customSerializerSettings);
    }

    // False and T's default value on any failure; a blank text fails without a log line.
    // (Reading does not depend on the settings; they are taken for symmetry with writing.)
    template <typename T>
    static bool TryDeserializeAndDecompress(
        std::string_view data, T& value, const Platform::Json::SerializerSettings* customSerializerSettings = nullptr) {
        (void)customSerializerSettings;
        value = T{};
        const auto document = ReadDocument(data);
        if (!document) return false;
        try {
            T read{};
            document->get_to(read);
            value = std::move(read);
            return true;
        } catch (...) {
            LogFailure(std::current_exception());
            value = T{};
            return false;
        }
    }

    // The form by type: the record is read as the type registered under typeName.
    template <typename Base>
    static bool TryDeserializeAndDecompress(
        const Platform::Json::TypeRegistry<Base>& types, std::string_view typeName, std::string_view data,
        std::unique_ptr<Base>& value, const Platform::Json::SerializerSettings* customSerializerSettings = nullptr) {
        (void)customSerializerSettings;
        value.reset();
        const auto document = ReadDocument(data);
        if (!document) return false;
        try {
            value = types.ReadAs(typeName, *document);
            return true;
        } catch (...) {
            LogFailure(std::current_exception());
            value.reset();
            return false;
        }
    }

private:
    static const Platform::Json::SerializerSettings& SettingsOrDefault(
        const Platform::Json::SerializerSettings* settings);
    // Blank: none, silently; otherwise decompressed and parsed, failures logged.
    static std::optional<Platform::Json::Document> ReadDocument(std::string_view data);
    static void LogFailure(std::exception_ptr exception);
    static std::string MessageOf(const std::exception_ptr& exception);
};

}  // namespace Base::Serialization
