/*
 * Checks how a look turns into a network payload and back, and which bytes are refused on the way.
 * Looks are built and encoded with the helpers of AvatarLooks.h, while hand-written JSON goes
 * through Gzip so that it reaches Decode without Encode having shaped it. Decode answers with
 * either a record or a refusal text, and the tests compare that text because it tells which check
 * stopped the payload. Two limits are exercised apart: a fixed one on the compressed bytes and one
 * the caller passes for the inflated JSON.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/multiplayer/api/Avatar/AvatarPayload.h"
#include "game/multiplayer/tests/Avatar/AvatarLooks.h"

namespace Game::Multiplayer::Tests {
namespace {

using Game::Profile::AvatarCustomizationData;

constexpr std::size_t MaxJson = 4096;

TEST(AvatarPayload, ALookComesBackWholeFromItsGzipOfOneLineOfJson) {
    AvatarCustomizationData record = Look("Hair_Spiky_03", 1.2f);
    // An absent name has to travel as an explicit null, which the prefix expected below shows.
    record.Hair.reset();
    record.Femininity = 0.75f;
    record.ShortHands = true;
    record.AvatarEyebrowType = 4;
    const auto payload = Payload(record);
    ASSERT_FALSE(payload.empty());
    EXPECT_TRUE(AvatarPayload::IsWithinLimit(payload));

    const auto inflated = Base::Serialization::CompressionUtils::Decompress(payload);
    ASSERT_TRUE(inflated);
    const std::string json(inflated->begin(), inflated->end());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(json.rfind(R"({"baseAvatarName":"SM_Chr_Kid_Base_02","hair":null,)", 0), 0u) << json;
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(json.find("SaveKey"), std::string::npos);
    // The closing brace in the pattern makes this the last member of the object.
    EXPECT_NE(json.find(R"("IsFirstTimeUser":false})"), std::string::npos) << json;

    const auto decoded = AvatarPayload::Decode(payload, MaxJson);
    ASSERT_TRUE(decoded.Ok()) << decoded.Refusal;
    EXPECT_EQ(AvatarPayload::Summary(*decoded.Record), AvatarPayload::Summary(record));
    // Checked on its own because the summary leaves this flag out, so equal summaries would not
    // reveal its loss.
    EXPECT_FALSE(decoded.Record->IsFirstTimeUser());
}

TEST(AvatarPayload, TheSummaryNamesEveryMemberOfTheLookInOrder) {
    AvatarCustomizationData record = Look("Hair \"Bob\"", 1.0f);
    record.MaskName.reset();
    record.Femininity = 0.4f;
    // Floats must print in their short plain form: a million without an exponent, 1.0f as 1 and
    // 0.4f without the digits that widening to double would add.
    record.HeadRoundnessFactor = 1000000.0f;
    EXPECT_EQ(AvatarPayload::Summary(record),
              R"(baseAvatarName="SM_Chr_Kid_Base_02" hair="Hair \"Bob\"" selectedShield="" selectedWeapon="Sword_01" )"
              R"(avatarGlasses="" hatOrHelmet="" maskName=null backpack="" faceTexture="" colorStyle="Style_Blue" )"
              R"(idleAnimation="" bodySizeFactor=1 headRoundnessFactor=1000000 femininity=0.4 kidify=true )"
              R"(shortHands=false toothMissing=false avatarEyebrowType=0)");
}

TEST(AvatarPayload, APayloadOfFiveHundredBytesIsTheLargestKept) {
    for (const std::size_t size : {std::size_t{500}, std::size_t{501}}) {
        const auto record = LookOfPayloadSize(size);
        ASSERT_TRUE(record) << size;
        const auto payload = Payload(*record);
        // Without the exact size the checks below would not sit on the boundary.
        ASSERT_EQ(payload.size(), size);
        EXPECT_EQ(AvatarPayload::IsWithinLimit(payload), size == 500) << size;
        const auto decoded = AvatarPayload::Decode(payload, MaxJson);
        EXPECT_EQ(decoded.Ok(), size == 500) << size;
        if (size == 501) {
            EXPECT_EQ(decoded.Refusal, "its payload is 501 bytes, past 500");
        }
    }
}

// Every way a payload from another peer can be wrong, and what it is refused for.
TEST(AvatarPayload, AWrongPayloadIsRefusedWithItsReason) {
    // The spaces compress to very little, so the payload passes the 500-byte limit and only its
    // inflated size, 5000 + 2, is refused.
    auto bomb = Gzip(std::string(5000, ' ') + "{}");
    auto liar = bomb;
    // A GZip stream ends with its inflated length in four little-endian bytes. 5002 is 0x138A,
    // stored as 8A 13 00 00; these two writes make it 64 00 00 00, which passes the size limit and
    // fails only on inflating.
    liar[liar.size() - 4] = 100;  // says it inflates to 100 bytes
    liar[liar.size() - 3] = 0;
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Payload;
        std::string Refusal;  // a prefix of it
    };
    // The number cases differ in where they overflow: 1e400 is past double and fails as JSON,
    // while 1e39 fits a double but not a float, whose largest value is about 3.4e38. 4294967296 is
    // 2^32, one past the largest unsigned 32-bit value.
    const std::vector<Case> cases{
        {"empty", {}, "its payload is empty"},
        {"not GZip", std::vector<std::uint8_t>(40, 0x7b), "its payload is not GZip"},
        {"cut short", std::vector<std::uint8_t>{0x1f, 0x8b, 0x08, 0x00}, "its payload is not GZip"},
        {"says it is too large", bomb, "its payload inflates to 5002 bytes, past 4096"},
        {"lies about its size", liar, "its payload does not inflate"},
        {"blank", Gzip(" \n\t "), "its payload is blank"},
        {"not JSON", Gzip("{\"hair\":"), "its payload is not JSON: "},
        {"not an object", Gzip("[1,2,3]"), "its payload is not a JSON object"},
        {"1e400", Gzip(R"({"bodySizeFactor":1e400})"), "its payload is not JSON: "},
        {"past single precision", Gzip(R"({"femininity":1e39})"), "femininity is not a finite number"},
        {"negative past single precision", Gzip(R"({"bodySizeFactor":-1e39})"),
         "bodySizeFactor is not a finite number"},
        {"an eyebrow type with a fraction", Gzip(R"({"avatarEyebrowType":3.5})"),
         "avatarEyebrowType is not a whole 32-bit number"},
        {"an eyebrow type past 32 bits", Gzip(R"({"avatarEyebrowType":4294967296})"),
         "avatarEyebrowType is not a whole 32-bit number"},
        {"a name that is a number", Gzip(R"({"hair":5})"), "its payload does not read as a look: "},
    };
    for (const Case& c : cases) {
        const auto decoded = AvatarPayload::Decode(c.Payload, MaxJson);
        EXPECT_FALSE(decoded.Ok()) << c.Name;
        // Only the start is compared, since some refusals go on with details after the colon.
        EXPECT_EQ(decoded.Refusal.rfind(c.Refusal, 0), 0u) << c.Name << ": " << decoded.Refusal;
    }
}

TEST(AvatarPayload, AMissingMemberKeepsItsDefaultAndAnUnknownOneIsIgnored) {
    const auto decoded =
        AvatarPayload::Decode(Gzip(R"({"IsFirstTimeUser":false,"hair":"Hair_01","pet":"Dog"})"), MaxJson);
    ASSERT_TRUE(decoded.Ok()) << decoded.Refusal;
    EXPECT_EQ(decoded.Record->Hair, "Hair_01");
    EXPECT_EQ(decoded.Record->BodySizeFactor, 1.0f);
    EXPECT_EQ(decoded.Record->Femininity, 0.4f);
    EXPECT_FALSE(decoded.Record->IsFirstTimeUser());
}

TEST(AvatarPayload, TheJsonLimitIsTheReadersOwn) {
    const auto payload = Payload(Look("Hair_01"));
    const auto inflated = Base::Serialization::CompressionUtils::Decompress(payload);
    ASSERT_TRUE(inflated);
    EXPECT_TRUE(AvatarPayload::Decode(payload, inflated->size()).Ok());
    // The limit is inclusive: the exact inflated size is accepted above, and one byte less is
    // refused.
    const auto refused = AvatarPayload::Decode(payload, inflated->size() - 1);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Refusal, "its payload inflates to " + std::to_string(inflated->size()) + " bytes, past " +
                                   std::to_string(inflated->size() - 1));
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
