/*
 * Holds the steps of reading and writing records that do not depend on the record type: choosing
 * settings, turning stored text into a JSON document and reporting failures. The templates in the
 * header call these and add the conversion from or to the type.
 */
#include "base/serialization/SerializeCompressionUtil.h"

#include "Platform/Json/DocumentReader.h"
#include "Platform/Log/Debug.h"

namespace Base::Serialization {

const Platform::Json::SerializerSettings& SerializeCompressionUtil::SettingsOrDefault(
    const Platform::Json::SerializerSettings* settings) {
    // Built once on first use and kept until exit, so the returned reference stays valid.
    static const Platform::Json::SerializerSettings defaults;
    return settings ? *settings : defaults;
}

std::optional<Platform::Json::Document> SerializeCompressionUtil::ReadDocument(std::string_view data) {
    if (Platform::Json::IsBlank(data)) return std::nullopt;
    const auto text = CompressionUtils::Decompress(std::optional<std::string_view>(data));
    // Not logged here, because Decompress has already done so.
    if (!text) return std::nullopt;
    try {
        return std::optional<Platform::Json::Document>(std::in_place, Platform::Json::ReadDocument(*text));
    } catch (...) {
        LogFailure(std::current_exception());
        return std::nullopt;
    }
}

std::string SerializeCompressionUtil::MessageOf(const std::exception_ptr& exception) {
    // Rethrowing is the way to reach the object behind an exception_ptr.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

void SerializeCompressionUtil::LogFailure(std::exception_ptr exception) {
    Platform::Log::Debug::LogException(std::move(exception));
}

}  // namespace Base::Serialization
