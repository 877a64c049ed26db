#include "game/profile/Store/ProfileRecordCodec.h"

#include <exception>

#include <fmt/format.h>

#include "Platform/Json/ParseResult.h"
#include "Platform/Json/Scalars.h"
#include "Platform/Json/TypeRegistry.h"
#include "Platform/Log/Debug.h"
#include "base/serialization/CompressionUtils.h"
#include "base/serialization/SerializeCompressionUtil.h"

namespace Game::Profile {

namespace {

ProfileRecordCodec::Decoding Undecodable(std::string error) {
    Platform::Log::Debug::LogError(fmt::format("[ProfileRecordCodec] {}", error));
    return {ProfileRecordCodec::Outcome::Undecodable, nullptr, std::move(error)};
}

}  // namespace

std::optional<std::string> ProfileRecordCodec::Encode(const UserProfileDataType& type, const IUserProfileData& record,
                                                      const Platform::Json::SerializerSettings& settings,
                                                      std::string& error) {
    error.clear();
    Platform::Json::Document json;
    try {
        json = type.Write(record);
    } catch (const std::exception& failure) {
        error = failure.what();
        Platform::Log::Debug::LogException(std::current_exception());
        return std::nullopt;
    }
    std::optional<std::string> data;
    if (!Base::Serialization::SerializeCompressionUtil::TryCompressAndSerialize(json, data, error, &settings)) {
        return std::nullopt;
    }
    return data;
}

ProfileRecordCodec::Decoding ProfileRecordCodec::Decode(const UserProfileDataType& type, std::string_view text) {
    if (Platform::Json::IsBlank(text)) return {Outcome::Blank, nullptr, {}};
    const auto json = Base::Serialization::CompressionUtils::Decompress(std::optional<std::string_view>(text));
    if (!json) return Undecodable("The stored " + type.Name() + " is no Base64 text of GZip data.");
    auto document = Platform::Json::ParseDocument(*json);
    if (!document) return Undecodable("The stored " + type.Name() + " is no JSON text: " + document.Error());
    const auto& root = document.Value();
    if (root.is_null()) return {Outcome::Null, nullptr, {}};
    if (root.is_object()) {
        const auto typeMember = root.find(Platform::Json::TypeRegistry<IUserProfileData>::TypeMember);
        if (typeMember != root.end() && !(typeMember->is_string() && *typeMember == type.Name())) {
            return Undecodable("The stored " + type.Name() + " names another type: " + typeMember->dump());
        }
    }
    try {
        return {Outcome::Decoded, type.Read(root), {}};
    } catch (const std::exception& failure) {
        return Undecodable("The stored " + type.Name() + " does not fit its type: " + failure.what());
    }
}

}  // namespace Game::Profile
