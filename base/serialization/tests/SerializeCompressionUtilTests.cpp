/*
 * Saves records as compressed JSON text and reads them back, checking both the result and what
 * gets logged. Writing goes from record to JSON to compressed text, and reading runs the same path
 * backwards, either into a known type or into one picked by name from a registry. The Try
 * functions turn failures into false, a cleared output and a logged exception, so outputs are
 * often filled beforehand to show the clearing. The JSON byte reader at the end throws instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Testing/RecordingLogHandler.h"
#include "base/serialization/JsonUtils.h"
#include "base/serialization/SerializeCompressionUtil.h"

namespace Base::Serialization {
namespace {

using Platform::Json::Member;
using Platform::Testing::ScopedRecordingLogHandler;

// The virtual destructor lets a PetProfile be deleted through a Profile pointer and makes the
// dynamic_cast in the registry test possible.
struct Profile {
    virtual ~Profile() = default;
    int Coins = 0;
    std::string Name;
    std::vector<int> Unlocked;
};
KORVO_JSON_MEMBERS(Profile, Member("Coins", &Profile::Coins), Member("Name", &Profile::Name),
                   Member("Unlocked", &Profile::Unlocked))

Profile MakeProfile(int coins, std::string name, std::vector<int> unlocked) {
    // A class with a virtual function is not an aggregate, so the fields are assigned one by one
    // instead of with Profile{...}.
    Profile profile;
    profile.Coins = coins;
    profile.Name = std::move(name);
    profile.Unlocked = std::move(unlocked);
    return profile;
}

struct PetProfile : Profile {
    int Pets = 0;
};
KORVO_JSON_MEMBERS(PetProfile, Member("Coins", &PetProfile::Coins), Member("Pets", &PetProfile::Pets))

TEST(SerializeCompressionUtil, ARecordRoundTripsThroughItsSavedText) {
    ScopedRecordingLogHandler log;
    const Profile profile = MakeProfile(42, "Zoë", {1, 2});
    std::optional<std::string> data;
    // The settings are passed by address, so they need a named variable that lives through the
    // call.
    const auto settings = Platform::Json::SerializerSettings::SavedData();
    ASSERT_TRUE(SerializeCompressionUtil::TryCompressAndSerialize(profile, data, &settings));
    ASSERT_TRUE(data);
    // Compares the exact JSON inside the compressed text: the members in the order they are
    // registered, indented by two spaces, with non-ASCII letters written unescaped.
    EXPECT_EQ(CompressionUtils::Decompress(std::optional<std::string_view>(*data)),
              "{\n  \"Coins\": 42,\n  \"Name\": \"Zoë\",\n  \"Unlocked\": [\n    1,\n    2\n  ]\n}");

    Profile read;
    ASSERT_TRUE(SerializeCompressionUtil::TryDeserializeAndDecompress(*data, read));
    EXPECT_EQ(read.Coins, 42);
    EXPECT_EQ(read.Name, "Zoë");
    EXPECT_EQ(read.Unlocked, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Exceptions().empty());
}

TEST(SerializeCompressionUtil, ReadingFailuresGiveTheDefaultAndLogAllButBlankText) {
    // A valid save of an array, so Base64, gzip and JSON parsing succeed and only the fit to
    // Profile fails.
    std::optional<std::string> wrongShape;
    ASSERT_TRUE(SerializeCompressionUtil::TryCompressAndSerialize(std::vector<int>{1}, wrongShape));
    std::optional<std::string> notJson = CompressionUtils::Compress(std::optional<std::string_view>("{oops"));
    // A repeated member is an error; neither the first nor the last value wins.
    std::optional<std::string> repeated =
        CompressionUtils::Compress(std::optional<std::string_view>(R"({"Coins":1,"Coins":2})"));
    const struct {
        const char* Name;
        std::string Data;
        std::size_t LoggedExceptions;
    } cases[] = {
        {"empty", "", 0},          {"white space", " \t\n ", 0},    {"not Base64", "@@@@", 1},
        {"not JSON", *notJson, 1}, {"wrong shape", *wrongShape, 1}, {"a member twice", *repeated, 1},
    };
    for (const auto& c : cases) {
        ScopedRecordingLogHandler log;
        // Starts from values other than the defaults, so the checks below show that a failed read
        // resets the record and does not leave the old content.
        Profile value = MakeProfile(9, "x", {3});
        EXPECT_FALSE(SerializeCompressionUtil::TryDeserializeAndDecompress(c.Data, value)) << c.Name;
        EXPECT_EQ(value.Coins, 0) << c.Name;
        EXPECT_TRUE(value.Unlocked.empty()) << c.Name;
        EXPECT_EQ(log.Exceptions().size(), c.LoggedExceptions) << c.Name;
        EXPECT_TRUE(log.Lines().empty()) << c.Name;
    }
}

TEST(SerializeCompressionUtil, AWriteThatThrowsGivesFalseNullDataAndALoggedException) {
    ScopedRecordingLogHandler log;
    // Starts non-null to show that a failed write clears the output, so a caller cannot mistake
    // earlier data for the new save.
    std::optional<std::string> data = std::string("previous");
    // The byte FF cannot occur in UTF-8, so the name has no valid JSON form.
    const Profile invalid = MakeProfile(1, "\xFF", {});
    EXPECT_FALSE(SerializeCompressionUtil::TryCompressAndSerialize(invalid, data));
    EXPECT_FALSE(data.has_value());
    ASSERT_EQ(log.Exceptions().size(), 1u);
    EXPECT_NE(log.Exceptions()[0].Message.find("UTF-8"), std::string::npos);

    // The form with an error text hands the caller the same reason.
    std::string error;
    EXPECT_FALSE(SerializeCompressionUtil::TryCompressAndSerialize(invalid, data, error));
    // The second call logs its own entry, hence index 1; the error text must match that entry word
    // for word.
    EXPECT_EQ(error, log.Exceptions()[1].Message);
}

// A record whose JSON text is `size` bytes long.
Profile ProfileOfJsonSize(std::size_t size) {
    // Measures the JSON around an empty name. Each 'n' needs no escaping and adds exactly one
    // byte, so size - overhead letters reach the wanted size. The size must be at least the
    // overhead, or the unsigned subtraction wraps around.
    const std::size_t overhead = Platform::Json::Serialize(MakeProfile(0, "", {})).size();
    return MakeProfile(0, std::string(size - overhead, 'n'), {});
}

TEST(SerializeCompressionUtil, ARecordThatCouldNotBeReadBackIsRefusedWhenWritten) {
    constexpr std::size_t Cap = CompressionUtils::MaxDecompressedBytes;
    {
        ScopedRecordingLogHandler log;
        std::optional<std::string> data = std::string("previous");
        std::string error;
        // One byte over the cap, 4194305, is refused with a message about the record's JSON text,
        // not the compressor's own wording about the data to compress.
        EXPECT_FALSE(SerializeCompressionUtil::TryCompressAndSerialize(ProfileOfJsonSize(Cap + 1), data, error));
        EXPECT_FALSE(data.has_value());
        EXPECT_EQ(error,
                  "The record's JSON text is 4194305 bytes, larger than the 4194304 bytes that can be "
                  "decompressed.");
        ASSERT_EQ(log.Exceptions().size(), 1u);
        EXPECT_EQ(log.Exceptions()[0].Message, error);
    }
    // The largest record that is written reads back whole.
    ScopedRecordingLogHandler log;
    std::optional<std::string> data;
    std::string error;
    // Exactly at the cap the write succeeds and the error text stays empty.
    ASSERT_TRUE(SerializeCompressionUtil::TryCompressAndSerialize(ProfileOfJsonSize(Cap), data, error));
    EXPECT_EQ(error, "");
    Profile read;
    ASSERT_TRUE(SerializeCompressionUtil::TryDeserializeAndDecompress(*data, read));
    EXPECT_EQ(read.Name.size(), ProfileOfJsonSize(Cap).Name.size());
    EXPECT_TRUE(log.Exceptions().empty());
}

const Platform::Json::TypeRegistry<Profile>& Registry() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const auto registry = Platform::Json::TypeRegistry<Profile>("Profile")
                                     .Add<Profile>("Game.Profile, Game")
                                     .Add<PetProfile>("Game.PetProfile, Game");
    return registry;
}

TEST(SerializeCompressionUtil, TheFormByTypeReadsTheRegisteredType) {
    ScopedRecordingLogHandler log;
    PetProfile pets;
    pets.Coins = 3;
    pets.Pets = 2;
    std::optional<std::string> data;
    ASSERT_TRUE(SerializeCompressionUtil::TryCompressAndSerialize(pets, data));
    std::unique_ptr<Profile> read;
    ASSERT_TRUE(
        SerializeCompressionUtil::TryDeserializeAndDecompress(Registry(), "Game.PetProfile, Game", *data, read));
    // The result is held as a Profile; the cast shows that the object built is really the
    // PetProfile named by the caller.
    const auto* asPets = dynamic_cast<const PetProfile*>(read.get());
    ASSERT_NE(asPets, nullptr);
    EXPECT_EQ(asPets->Pets, 2);
    EXPECT_EQ(asPets->Coins, 3);

    // The data is good and only the type name is unknown. The call replaces the earlier object
    // with null, which leaves asPets dangling, so the checks through asPets have to come first.
    EXPECT_FALSE(SerializeCompressionUtil::TryDeserializeAndDecompress(Registry(), "Game.Missing, Game", *data, read));
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(log.Exceptions().size(), 1u);
}

TEST(JsonUtils, ReadsUtf8BytesSkippingAByteOrderMarkAndThrowsOnBadDocuments) {
    // EF BB BF is the UTF-8 byte order mark; a parser that took it as content would fail before
    // the opening brace.
    const std::string withBom = "\xEF\xBB\xBF{\"Coins\":5,\"Name\":\"\xC3\xA9\"}";
    const auto profile = JsonUtils::Deserialize<Profile>(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(withBom.data()), withBom.size()));
    EXPECT_EQ(profile.Coins, 5);
    EXPECT_EQ(profile.Name, "\xC3\xA9");

    // In turn: text that breaks off, a value of the wrong type, an array in place of an object,
    // and a repeated member.
    for (const std::string& bad : {std::string("{\"Coins\":"), std::string("{\"Coins\":\"five\"}"), std::string("[]"),
                                   std::string("{\"Coins\":1,\"Coins\":2}")}) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size());
        EXPECT_THROW(JsonUtils::Deserialize<Profile>(bytes), std::exception) << bad;
    }
}

}  // namespace
}  // namespace Base::Serialization
