/*
 * Packs an avatar record into compressed JSON and reads one back from bytes a peer sent. Decode
 * goes from cheap tests to costly ones: length, GZip header, declared size, inflating, parsing,
 * number ranges, and at last the conversion to the record. The first test that fails returns its
 * reason and ends the work. Encode does not apply the size limit, and Summary serves only to
 * describe a record in a log line.
 */
#include "game/multiplayer/api/Avatar/AvatarPayload.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

#include "Platform/Json/Json.h"
#include "Platform/Log/Debug.h"
#include "base/serialization/CompressionUtils.h"
#include "base/utils/CompositeFormat.h"

namespace Game::Multiplayer {

using Game::Profile::AvatarCustomizationData;

namespace {

// A GZip member opens with its two magic bytes and the deflate method, and closes with the
// CRC and the inflated size (little-endian, modulo 2^32): 10 and 8 bytes around the data.
constexpr std::uint8_t GzipMagic0 = 0x1f;
constexpr std::uint8_t GzipMagic1 = 0x8b;
constexpr std::uint8_t GzipDeflate = 8;
constexpr std::size_t GzipFrameBytes = 18;
// The record's only whole-number member.
constexpr const char* EyebrowTypeMember = "avatarEyebrowType";
// A look nests no deeper than its one object; a little room for members it does not know.
constexpr std::size_t MaxJsonDepth = 8;

// The null record is what makes Ok() false; the text only explains it.
AvatarPayload::Decoded Refuse(std::string why) { return {nullptr, std::move(why)}; }

// Needs at least four bytes, which Decode ensures with its frame length test. The last four are
// read lowest first: 2C 01 00 00 is 0x012C, or 300.
std::uint32_t DeclaredSize(std::span<const std::uint8_t> payload) {
    const std::size_t at = payload.size() - 4;
    return static_cast<std::uint32_t>(payload[at]) | static_cast<std::uint32_t>(payload[at + 1]) << 8 |
           static_cast<std::uint32_t>(payload[at + 2]) << 16 | static_cast<std::uint32_t>(payload[at + 3]) << 24;
}

// The record holds single precision, so a finite double can still be too large: 1e39 is refused,
// as a float ends near 3.4e38.
bool IsFiniteFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Why a member's number cannot be held, none when every number can.
std::optional<std::string> NumberProblem(const Platform::Json::Document& document) {
    // Expects an object and looks at its top level only. Members the record does not know are
    // tested too.
    for (const auto& [name, value] : document.items()) {
        if (name == EyebrowTypeMember) {
            // Null, like a value of another type, is no number problem; it is left to the
            // conversion to accept or refuse.
            if (value.is_null()) continue;
            // Unsigned values are compared as unsigned, because 18446744073709551615 read as a
            // signed 64-bit number would be -1 and pass. 2147483648 is refused as one too large,
            // and 3.0 because JSON parsing makes it a float.
            const bool whole = value.is_number_integer() &&
                               (value.is_number_unsigned()
                                    ? value.get<std::uint64_t>() <=
                                          static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                                    : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                          value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
            if (value.is_number() && !whole) return name + " is not a whole 32-bit number";
            continue;
        }
        if (value.is_number_float() && !IsFiniteFloat(value.get<double>())) return name + " is not a finite number";
    }
    return std::nullopt;
}

std::string Text(const AvatarCustomizationData::Name& name) {
    // Written as a JSON string, so quotes and line breaks in a name are escaped and the log entry
    // stays on one line. Bytes that are not valid UTF-8 are replaced; the default handling would
    // throw.
    return name ? Platform::Json::Document(*name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                : std::string("null");
}

// Trailing zeros are dropped: 1.25 stays 1.25 and 1 is written without decimals.
std::string Number(float value) { return Base::Utils::CompositeFormat::Format("{0:0.####}", value); }

std::string Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::optional<std::vector<std::uint8_t>> AvatarPayload::Encode(const AvatarCustomizationData& record) {
    std::string json;
    // Any exception from writing the record ends here, so a caller has only the empty result to
    // handle.
    try {
        json = Platform::Json::Serialize(record);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        return std::nullopt;
    }
    // A view into json, not a copy: the string has to live until Compress returns.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
    return Base::Serialization::CompressionUtils::Compress(bytes);
}

AvatarPayload::Decoded AvatarPayload::Decode(std::span<const std::uint8_t> payload, std::size_t maxJsonBytes) {
    if (payload.empty()) return Refuse("its payload is empty");
    if (payload.size() > MaxPayloadBytes) {
        return Refuse("its payload is " + std::to_string(payload.size()) + " bytes, past " +
                      std::to_string(MaxPayloadBytes));
    }
    // Checked before inflating, so that junk costs no decompressor and no logged exception.
    if (payload.size() < GzipFrameBytes || payload[0] != GzipMagic0 || payload[1] != GzipMagic1 ||
        payload[2] != GzipDeflate) {
        return Refuse("its payload is not GZip");
    }
    // The frame test above guarantees the 18 bytes this needs, so the last four can be read
    // without another check.
    const std::uint32_t declared = DeclaredSize(payload);
    if (declared > maxJsonBytes) {
        return Refuse("its payload inflates to " + std::to_string(declared) + " bytes, past " +
                      std::to_string(maxJsonBytes));
    }
    // The declared size is the sender's word; a stream that lies about it fails its own
    // check, and what it inflated to is measured again.
    const auto inflated = Base::Serialization::CompressionUtils::Decompress(payload);
    if (!inflated) return Refuse("its payload does not inflate");
    // The size field holds the length modulo 2^32, so on its own it cannot bound what came out.
    if (inflated->size() > maxJsonBytes) {
        return Refuse("its payload inflates to " + std::to_string(inflated->size()) + " bytes, past " +
                      std::to_string(maxJsonBytes));
    }
    const std::string_view text(reinterpret_cast<const char*>(inflated->data()), inflated->size());
    // Tested apart from parsing, so that blank text gets its own reason instead of a parser error.
    if (Platform::Json::IsBlank(text)) return Refuse("its payload is blank");
    const auto document = Platform::Json::ParseDocument(text, {.MaxDepth = MaxJsonDepth, .MaxBytes = maxJsonBytes});
    if (!document) return Refuse("its payload is not JSON: " + document.Error());
    if (!document.Value().is_object()) return Refuse("its payload is not a JSON object");
    // Done on the document, where the numbers still have their full range; after the conversion an
    // oversized value could no longer be told from what it was narrowed to.
    if (auto problem = NumberProblem(document.Value())) return Refuse(std::move(*problem));
    auto record = Platform::Json::Convert<AvatarCustomizationData>(document.Value());
    if (!record) return Refuse("its payload does not read as a look: " + record.Error());
    const AvatarCustomizationData& read = record.Value();
    // The three factors are tested once more as the floats the record really holds, whatever form
    // they had in the JSON.
    for (const auto& [name, value] :
         {std::pair{"bodySizeFactor", read.BodySizeFactor}, std::pair{"headRoundnessFactor", read.HeadRoundnessFactor},
          std::pair{"femininity", read.Femininity}}) {
        if (!std::isfinite(value)) return Refuse(std::string(name) + " is not a finite number");
    }
    // Moves the record out, which ends the use of the reference read above. The empty reason goes
    // with success.
    return {std::make_shared<AvatarCustomizationData>(std::move(record).Value()), {}};
}

std::string AvatarPayload::Summary(const AvatarCustomizationData& record) {
    std::string line;
    // Puts a space before every entry but the first, so the line has none at either end.
    const auto add = [&line](const char* name, const std::string& value) {
        if (!line.empty()) line += ' ';
        line += name;
        line += '=';
        line += value;
    };
    // The list is written by hand: a member added to the record shows up in the log only when it
    // gets a line here.
    add("baseAvatarName", Text(record.BaseAvatarName));
    add("hair", Text(record.Hair));
    add("selectedShield", Text(record.SelectedShield));
    add("selectedWeapon", Text(record.SelectedWeapon));
    add("avatarGlasses", Text(record.AvatarGlasses));
    add("hatOrHelmet", Text(record.HatOrHelmet));
    add("maskName", Text(record.MaskName));
    add("backpack", Text(record.Backpack));
    add("faceTexture", Text(record.FaceTexture));
    add("colorStyle", Text(record.ColorStyle));
    add("idleAnimation", Text(record.IdleAnimation));
    add("bodySizeFactor", Number(record.BodySizeFactor));
    add("headRoundnessFactor", Number(record.HeadRoundnessFactor));
    add("femininity", Number(record.Femininity));
    add("kidify", Flag(record.Kidify));
    add("shortHands", Flag(record.ShortHands));
    add("toothMissing", Flag(record.ToothMissing));
    add("avatarEyebrowType", std::to_string(record.AvatarEyebrowType));
    return line;
}

}  // namespace Game::Multiplayer
