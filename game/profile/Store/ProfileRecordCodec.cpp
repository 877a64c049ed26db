/*
 * Turns profile records into compressed text and back. Encoding has the type write its JSON,
 * refuses numbers that would not survive as floats, adds members kept from an earlier decode and
 * compresses the result. Decoding undoes the compression, parses, checks the type name and lets
 * the type read the record, then collects the members the type does not know. A caller has to pass
 * those members back to Encode for them to be kept.
 */
#include "game/profile/Store/ProfileRecordCodec.h"

#include <cmath>
#include <exception>
#include <optional>

#include <fmt/format.h>

#include "Platform/Json/ParseResult.h"
#include "Platform/Json/Scalars.h"
#include "Platform/Json/TypeRegistry.h"
#include "Platform/Log/Debug.h"
#include "base/serialization/CompressionUtils.h"
#include "base/serialization/SerializeCompressionUtil.h"

namespace Game::Profile {

namespace {

using Platform::Json::Document;

// Logs the reason and returns it with no record. Blank and null texts do not come through here, so
// they are not logged as errors.
ProfileRecordCodec::Decoding Undecodable(std::string error) {
    Platform::Log::Debug::LogError(fmt::format("[ProfileRecordCodec] {}", error));
    return {ProfileRecordCodec::Outcome::Undecodable, nullptr, std::move(error)};
}

// A record's fractional numbers are single precision: a number is stored as its shortest
// decimal text and read back as a float, so it must be finite and stay finite as a float.
bool IsStorable(double number) { return std::isfinite(number) && std::isfinite(Platform::Json::NumberToFloat(number)); }

// Expects a number that IsStorable refused. Once NaN and the infinities are ruled out, what is
// left is a finite double too large for a float, such as 1e39 against a limit of about 3.4e38.
std::string Describe(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}, beyond the largest float", number);
}

// The path ("Attributes[0].Value") and the text of the first number that cannot be stored.
std::optional<std::string> FirstUnstorableNumber(const Document& json, const std::string& path) {
    // Only floating-point numbers are tested; integers, texts and booleans fall through to the end
    // and count as storable.
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (!IsStorable(number)) return fmt::format("its member {} is {}", path, Describe(number));
        return std::nullopt;
    }
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) {
            // The root's path is empty, so its members get no leading dot. A value of 1e39 inside
            // a list is then reported as "its member Attributes[0].Value is 1e+39, beyond the
            // largest float".
            if (auto found = FirstUnstorableNumber(value, path.empty() ? name : path + "." + name)) return found;
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (auto found = FirstUnstorableNumber(json[i], fmt::format("{}[{}]", path, i))) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ProfileRecordCodec::Encode(const UserProfileDataType& type, const IUserProfileData& record,
                                                      const Platform::Json::SerializerSettings& settings,
                                                      std::string& error, const Document* unknownMembers) {
    error.clear();
    Document json;
    try {
        json = type.Write(record);
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
    // Runs before the unknown members are added, so it judges just what the type itself wrote.
    if (auto unstorable = FirstUnstorableNumber(json, {})) {
        error = *unstorable + ", which the stored form cannot hold";
        return std::nullopt;
    }
    if (unknownMembers && unknownMembers->is_object() && json.is_object()) {
        for (const auto& [name, value] : unknownMembers->items()) {
            // The type's own value wins over a kept member of the same name, so an old stored
            // value cannot replace a current one.
            if (!json.contains(name)) json[name] = value;
        }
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
    // The JSON text null is a valid stored form meaning no record, so it is told apart here from
    // text that fails to decode.
    if (root.is_null()) return {Outcome::Null, nullptr, {}};
    constexpr const char* TypeMember = Platform::Json::TypeRegistry<IUserProfileData>::TypeMember;
    if (root.is_object()) {
        const auto typeMember = root.find(TypeMember);
        // Tested before the type reads anything. A missing type name is accepted; one that is not
        // a string, or is another type's name, is refused.
        if (typeMember != root.end() && !(typeMember->is_string() && *typeMember == type.Name())) {
            return Undecodable("The stored " + type.Name() + " names another type: " + typeMember->dump());
        }
    }
    Decoding decoded{Outcome::Decoded, nullptr, {}};
    try {
        decoded.Record = type.Read(root);
        // What the type writes, for this record and for a new one: any other member is
        // another version's.
        const Document own = type.Write(*decoded.Record);
        // A type may leave out a member for this record yet write it for a new one. Without this
        // second look, such a member would count as unknown, and Encode would bring its old value
        // back whenever the type left it out.
        const Document fresh = type.Write(*type.Create());
        for (const auto& [name, value] : root.items()) {
            // If the stored members are A and B and the type writes only A, B is kept as unknown.
            // The type name is skipped, as it is not part of the record's data.
            if (name != TypeMember && !own.contains(name) && !fresh.contains(name))
                decoded.UnknownMembers[name] = value;
        }
    } catch (const std::exception& failure) {
        // Also covers a failure while writing the record back or creating the new one, so a record
        // whose unknown members could not be worked out is not returned.
        return Undecodable("The stored " + type.Name() + " does not fit its type: " + failure.what());
    }
    return decoded;
}

}  // namespace Game::Profile
