/*
 * Pins down the compressed float's steps and range, the byte layout of a slot and the text of the
 * log line. The expected words and bytes are mostly written out as literals, so changing an
 * encoding on its writing and reading sides alike still fails here. The tests work on plain
 * values, without an engine or a session.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "game/minimap/api/MinimapEntity.h"
#include "game/minimap/api/NetworkedMinimapEntityData.h"

namespace Game::Minimap::Tests {
namespace {

using Game::Multiplayer::CompressedFloat;

// Integer is Value in steps of 1/1024 and Decoded is that integer divided by 1024. Word carries
// the sign in its lowest bit: n from zero up becomes 2n and a negative n becomes -2n - 1, so 256
// gives 512 and -256 gives 511.
struct CodecCase {
    const char* Name;
    float Value;
    std::int32_t Integer;
    std::uint32_t Word;
    float Decoded;
};

// Halves go away from zero; out-of-range and non-finite values all land on the smallest
// 32-bit integer, which decodes to a far place rather than a wrapped-around near one.
TEST(MinimapCodecTests, EachValueEncodesToItsStepAndDecodesBack) {
    // Expected by the last four rows: 3.0e6 * 1024 is about 3.07e9, beyond the 32-bit limit of
    // about 2.15e9.
    constexpr std::int32_t Far = std::numeric_limits<std::int32_t>::min();
    // Comes to -2097152, a power of two that a float holds exactly, so it can be compared for
    // equality.
    const float far = static_cast<float>(static_cast<double>(Far) / 1024.0);
    const std::vector<CodecCase> cases = {
        {"half a step", 1.0f / 2048.0f, 1, 2u, 1.0f / 1024.0f},
        {"minus half a step", -1.0f / 2048.0f, -1, 1u, -1.0f / 1024.0f},
        {"a quarter degree", 0.25f, 256, 512u, 0.25f},
        {"minus a quarter degree", -0.25f, -256, 511u, -0.25f},
        {"under half a step", 0.4f / 1024.0f, 0, 0u, 0.0f},
        {"between steps, nearer the upper", 10.7f / 1024.0f, 11, 22u, 11.0f / 1024.0f},
        {"a heading of 359.9", 359.9f, 368538, 737076u, 368538.0f / 1024.0f},
        {"past the range", 3.0e6f, Far, 0xFFFFFFFFu, far},
        {"past the range below", -3.0e6f, Far, 0xFFFFFFFFu, far},
        {"infinity", std::numeric_limits<float>::infinity(), Far, 0xFFFFFFFFu, far},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), Far, 0xFFFFFFFFu, far},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const CompressedFloat compressed = CompressedFloat::FromFloat(c.Value);
        EXPECT_EQ(compressed.Integer(), c.Integer);
        EXPECT_EQ(compressed.Word, c.Word);
        EXPECT_EQ(compressed.ToFloat(), c.Decoded);
    }
}

TEST(MinimapCodecTests, SlotsAreFourLittleEndianWordsInOrder) {
    std::array<std::uint8_t, MinimapNetworkState::ByteCount> bytes{};
    const NetworkedMinimapEntityData data{0x80000102u, {0x04030201u}, {2u}, {512u}};
    MinimapNetworkState::Write(bytes, 5, data);
    // Slot 5 starts at 5 * 16 = 80 and ends before 96.
    const std::vector<std::uint8_t> slot(bytes.begin() + 80, bytes.begin() + 96);
    EXPECT_EQ(slot,
              (std::vector<std::uint8_t>{0x02, 0x01, 0x00, 0x80, 0x01, 0x02, 0x03, 0x04, 2, 0, 0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(MinimapNetworkState::Read(bytes, 5), data);
    // The neighbouring slot is still empty, so the write did not spill backwards.
    EXPECT_EQ(MinimapNetworkState::Read(bytes, 4), NetworkedMinimapEntityData{});
    // The last slot is the hundredth; nothing is written or read past it.
    MinimapNetworkState::Write(bytes, 100, data);
    EXPECT_EQ(MinimapNetworkState::Read(bytes, 100), NetworkedMinimapEntityData{});
    // A state never written travels as no bytes: every slot is empty.
    EXPECT_EQ(MinimapNetworkState::Read(std::span<const std::uint8_t>(), 0), NetworkedMinimapEntityData{});
    EXPECT_EQ(MinimapNetworkState::TypeInfo().Properties.at(0).Capacity, 1600);
}

TEST(MinimapCodecTests, EntriesLogLineNamesEachEntryInWholeUnits) {
    // The values cover the rounding: -0.3 prints as 0 without a sign, and -20.5 as -21, where
    // rounding ties to even would give -20. The first id lies above the signed 32-bit range.
    const std::vector<MinimapEntity> entities = {
        {MinimapIconType::Player, "2147483649", true, {10.4f, -0.3f}, 89.6f},
        {MinimapIconType::Player, "7", false, {-20.5f, 3.0f}, 0.0f},
    };
    EXPECT_EQ(FormatMinimapEntries(entities), "Minimap entries (2): 2147483649 10 0 90 local; 7 -21 3 0");
    EXPECT_EQ(FormatMinimapEntries({}), "Minimap entries (0):");
    EXPECT_FALSE(MinimapEntity{}.IsValid());
    EXPECT_FALSE((MinimapEntity{MinimapIconType::Player, "  ", false, {}, 0.0f}.IsValid()));
}

}  // namespace
}  // namespace Game::Minimap::Tests
