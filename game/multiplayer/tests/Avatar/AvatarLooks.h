#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/serialization/CompressionUtils.h"
#include "game/multiplayer/api/Avatar/AvatarPayload.h"

namespace Game::Multiplayer::Tests {

// A look that differs from the defaults in its names and body.
inline Game::Profile::AvatarCustomizationData Look(const std::string& hair, float bodySize = 1.1f) {
    Game::Profile::AvatarCustomizationData record;
    record.BaseAvatarName = "SM_Chr_Kid_Base_02";
    record.Hair = hair;
    record.SelectedWeapon = "Sword_01";
    record.ColorStyle = "Style_Blue";
    record.BodySizeFactor = bodySize;
    record.SetIsFirstTimeUser(false);
    return record;
}

inline std::vector<std::uint8_t> Payload(const Game::Profile::AvatarCustomizationData& record) {
    return AvatarPayload::Encode(record).value_or(std::vector<std::uint8_t>{});
}

// GZip of any text, as a payload a modified peer could send.
inline std::vector<std::uint8_t> Gzip(std::string_view text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return Base::Serialization::CompressionUtils::Compress(bytes).value_or(std::vector<std::uint8_t>{});
}

// A look whose payload takes exactly `bytes`: a hair name of letters that barely compress,
// lengthened until the payload is about the size, then a face name of one letter repeated,
// which grows it a byte or none at a time. None when no such look was found.
inline std::optional<Game::Profile::AvatarCustomizationData> LookOfPayloadSize(std::size_t bytes) {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 random(12345u);
    std::string noise;
    for (int i = 0; i < 1200; ++i) noise += Letters[random() % Letters.size()];
    for (std::size_t length = 0; length <= noise.size(); length += 4) {
        auto record = Look(noise.substr(0, length));
        if (Payload(record).size() + 12 < bytes) continue;
        for (std::size_t repeat = 0; repeat < 200; ++repeat) {
            record.FaceTexture = std::string(repeat, 'f');
            const std::size_t size = Payload(record).size();
            if (size == bytes) return record;
            if (size > bytes) break;
        }
    }
    return std::nullopt;
}

}  // namespace Game::Multiplayer::Tests
