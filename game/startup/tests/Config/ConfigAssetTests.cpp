/*
 * Checks that JSON configuration turns into the right config structs, and that the accessors of
 * those structs treat edge values by fixed rules. The loader tests go through ConfigAssetLoader:
 * Load reads a path, Parse takes text plus a name for messages, and both return a result whose
 * Success() is asserted before Value() is read. The remaining tests build the structs in memory,
 * so they need no files. No state is shared between the tests.
 */
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/startup/Config/RigidBodyState.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/Config/CursorConfig.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/Config/ImageSequencerConfig.h"

namespace Game::Startup {
namespace {

using Platform::Engine::RuntimePlatform;

// Starts from the source tree root, so the tests read the content files kept beside the code. The
// name must be relative, because operator/ drops the left side when the right side is an absolute
// path.
std::filesystem::path ContentConfig(const char* name) {
    return Platform::Testing::SourceRoot() / "content/config" / name;
}

// Runs against the real content files, so an edit to the JSON alone can make this fail.
TEST(ConfigAssetLoaderTest, ShippedAssetsLoad) {
    const auto game = Base::Serialization::ConfigAssetLoader::Load<GameConfig>(ContentConfig("GameConfig.json"));
    ASSERT_TRUE(game.Success()) << game.Error();
    EXPECT_EQ(game.Value().LearningAppName, "Lumenspire");
    // Twelve scores are needed because grades 1 to 12 map to indexes 0 to 11 in
    // GetSATScoreFromGrade.
    EXPECT_EQ(game.Value().gradesSATScores.size(), 12u);

    const auto cursors = Base::Serialization::ConfigAssetLoader::Load<CursorConfig>(ContentConfig("CursorConfig.json"));
    ASSERT_TRUE(cursors.Success()) << cursors.Error();
    for (const auto& cursor : {cursors.Value().DefaultCursor, cursors.Value().LinksHoverCursor,
                               cursors.Value().UIHoverCursor, cursors.Value().WorldObjectHoverCursor,
                               cursors.Value().RoamingModeCursor, cursors.Value().TowerDraggingCursor}) {
        // A cursor member can be empty, so its presence is asserted before the dereference;
        // ASSERT_TRUE leaves the test at the first empty one.
        ASSERT_TRUE(cursor);
        EXPECT_FALSE(cursor->Texture.empty());
    }
    // 16 is exactly representable as a float, so an exact comparison works here. The arrow relies
    // on the loop above having proved that the cursor is present.
    EXPECT_EQ(cursors.Value().RoamingModeCursor->Hotspot.x, 16.0f);

    const auto update =
        Base::Serialization::ConfigAssetLoader::Load<AppUpdateConfig>(ContentConfig("AppUpdateConfig.json"));
    ASSERT_TRUE(update.Success()) << update.Error();
    EXPECT_FALSE(update.Value().WindowsAppVersion.empty());
    EXPECT_TRUE(
        Base::Serialization::ConfigAssetLoader::Load<ImageSequencerConfig>(ContentConfig("ImageSequencerConfig.json"))
            .Success());
}

// Parses a partial document to show that the defaults are kept member by member. FriendsLimit
// becomes 25, the null Subject counts as absent and stays "Math", and the member "Unknown" is
// ignored instead of failing the parse.
TEST(ConfigAssetLoaderTest, MissingMembersKeepTheirDefaults) {
    const auto game = Base::Serialization::ConfigAssetLoader::Parse<GameConfig>(
        R"({"FriendsLimit": 25, "LocalTowerRepaintConfig": {"AllowGradesCutoff": false}, "Subject": null, "Unknown": 1})",
        "GameConfig.json");
    ASSERT_TRUE(game.Success()) << game.Error();
    const GameConfig& config = game.Value();
    EXPECT_EQ(config.FriendsLimit, 25);
    EXPECT_FALSE(config.LocalTowerRepaintConfig.AllowGradesCutoff);
    // The JSON names one member of this nested record, and its sibling still keeps its own
    // default. Reading a nested object must therefore fill the existing record and not replace it
    // with a zeroed one.
    EXPECT_TRUE(config.LocalTowerRepaintConfig.ShowAllGradeRange);
    EXPECT_EQ(config.Subject, "Math");
    EXPECT_EQ(config.DeepLinkPrefix, "brightmantle://");
    EXPECT_EQ(config.ReferralUsedCoins, 10000);
    EXPECT_EQ(config.AutoRefreshTowerIntervalInSeconds, 300.0f);
    EXPECT_EQ(config.TopRowCountToFocusCameraOn, 10u);
    EXPECT_EQ(config.gradesSATScores, std::vector<std::uint32_t>(12, 0));
    EXPECT_EQ(config.ApplicationFocusFlags, ApplicationFocusFlags::None);

    // An empty object is valid input and yields a config made of defaults alone.
    const auto sequencer =
        Base::Serialization::ConfigAssetLoader::Parse<ImageSequencerConfig>("{}", "ImageSequencerConfig.json");
    ASSERT_TRUE(sequencer.Success());
    EXPECT_EQ(sequencer.Value().FrameRate, 30);
    const auto update = Base::Serialization::ConfigAssetLoader::Parse<AppUpdateConfig>("{}", "AppUpdateConfig.json");
    ASSERT_TRUE(update.Success());
    EXPECT_EQ(update.Value().UpdateCheckRequestTimeout, 10);
}

// Enums are stored in the JSON as numbers: group type 1 reads as Or and condition type 2 as
// CampusId. Renumbering an enumerator would change the meaning of existing config files.
TEST(ConfigAssetLoaderTest, NestedRulesAndFlagsRead) {
    const auto game = Base::Serialization::ConfigAssetLoader::Parse<GameConfig>(R"({"ApplicationFocusFlags": 3,
        "SchoolsShopCategoryConditions": [{"Category": "Robux", "ConditionsGroupType": 1,
            "IsSoleCategoryIfConditionsMet": true,
            "Conditions": [{"UseCondition": true, "ConditionType": 2, "ConditionValue": "campus-7"}]}]})",
                                                                                "GameConfig.json");
    ASSERT_TRUE(game.Success()) << game.Error();
    // The single number 3 carries both flags, so each is tested with HasFlag; comparing the value
    // with either flag alone would fail.
    EXPECT_TRUE(HasFlag(game.Value().ApplicationFocusFlags, ApplicationFocusFlags::DisableInTestingMode));
    EXPECT_TRUE(HasFlag(game.Value().ApplicationFocusFlags, ApplicationFocusFlags::DisableInEditor));
    ASSERT_EQ(game.Value().SchoolsShopCategoryConditions.size(), 1u);
    const SchoolShopCategoryConditionGroup& rule = game.Value().SchoolsShopCategoryConditions[0];
    EXPECT_EQ(rule.ConditionsGroupType, ConditionsGroupType::Or);
    EXPECT_TRUE(rule.IsSoleCategoryIfConditionsMet);
    ASSERT_EQ(rule.Conditions.size(), 1u);
    EXPECT_EQ(rule.Conditions[0].ConditionType, StudentUserConditionType::CampusId);
    EXPECT_EQ(rule.Conditions[0].ConditionValue, "campus-7");
}

// A failed read is reported through the result and not by an exception, and its message has to
// contain the path the caller passed. The four texts cover a syntax error, a wrong member type, a
// root that is not an object and a nested record of the wrong type.
TEST(ConfigAssetLoaderTest, ErrorsNameTheFile) {
    const std::pair<const char*, const char*> malformed[] = {
        {"{\"FriendsLimit\": 3", "unterminated"},
        {R"({"FriendsLimit": "ten"})", "wrong member type"},
        {R"([1, 2])", "not an object"},
        {R"({"LocalTowerRepaintConfig": 5})", "nested record of the wrong type"}};
    for (const auto& [text, why] : malformed) {
        const auto game =
            Base::Serialization::ConfigAssetLoader::Parse<GameConfig>(text, "content/config/GameConfig.json");
        ASSERT_FALSE(game.Success()) << why;
        EXPECT_NE(game.Error().find("content/config/GameConfig.json"), std::string::npos) << game.Error();
    }
    // Load must name the file as well when it cannot be found, not just when its text is
    // malformed.
    const auto missing = Base::Serialization::ConfigAssetLoader::Load<GameConfig>(ContentConfig("NoSuchAsset.json"));
    ASSERT_FALSE(missing.Success());
    EXPECT_NE(missing.Error().find("NoSuchAsset.json"), std::string::npos) << missing.Error();
}

// Grades count from 1 and the vector from 0, so grade 1 reads index 0 and grade 12 reads index 11.
// A default config already holds twelve entries, which makes the two writes below valid.
TEST(GameConfigTest, SatScoreByGradeOrder) {
    GameConfig config;
    config.gradesSATScores[0] = 410;
    config.gradesSATScores[11] = 1200;
    EXPECT_EQ(config.GetSATScoreFromGrade(1), 410u);
    EXPECT_EQ(config.GetSATScoreFromGrade(12), 1200u);
    // Grades just outside the range and a negative one give 0 instead of reading past the vector.
    EXPECT_EQ(config.GetSATScoreFromGrade(0), 0u);
    EXPECT_EQ(config.GetSATScoreFromGrade(13), 0u);
    EXPECT_EQ(config.GetSATScoreFromGrade(-1), 0u);
}

// The getter clamps from below and leaves larger values alone: 300 stays 300, while 0 and -5 both
// become 1. The field itself may hold any number, so callers that need the lower bound must use
// the getter.
TEST(GameConfigTest, RefreshIntervalIsAtLeastOneSecond) {
    GameConfig config;
    EXPECT_EQ(config.GetAutoRefreshTowerInterval(), 300.0f);
    config.AutoRefreshTowerIntervalInSeconds = 0;
    EXPECT_EQ(config.GetAutoRefreshTowerInterval(), 1.0f);
    config.AutoRefreshTowerIntervalInSeconds = -5;
    EXPECT_EQ(config.GetAutoRefreshTowerInterval(), 1.0f);
}

// The version and the store page follow different platform rules. LinuxServer and OSXEditor get
// the Windows version, whereas LinuxPlayer has no store page and makes GetURL throw.
TEST(AppUpdateConfigTest, VersionAndStorePagePerPlatform) {
    AppUpdateConfig config;
    config.IOSAppVersion = "1.4.2";
    config.AndroidAppVersion = "1.4.1";
    config.WindowsAppVersion = "1.3.0";
    config.AppStoreUrl = "ios";
    config.PlayStoreUrl = "android";
    config.WindowsStoreUrl = "windows";
    EXPECT_EQ(config.GetAppVersion(RuntimePlatform::IPhonePlayer), "1.4.2");
    EXPECT_EQ(config.GetAppVersion(RuntimePlatform::Android), "1.4.1");
    EXPECT_EQ(config.GetAppVersion(RuntimePlatform::LinuxServer), "1.3.0");
    EXPECT_EQ(config.GetAppVersion(RuntimePlatform::OSXEditor), "1.3.0");
    EXPECT_EQ(config.GetAppVersionWithoutDots(RuntimePlatform::IPhonePlayer), "142");
    EXPECT_EQ(config.GetURL(RuntimePlatform::WSAPlayerX64), "windows");
    EXPECT_EQ(config.GetURL(RuntimePlatform::Android), "android");
    // A try block is used because EXPECT_THROW cannot check the message; FAIL covers the case
    // where nothing is thrown.
    try {
        config.GetURL(RuntimePlatform::LinuxPlayer);
        FAIL() << "Linux has no store page";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Trying to get app url of an unaccounted platform: LinuxPlayer");
    }
    // Server builds are not treated alike: LinuxServer has a version above, but WindowsServer
    // throws.
    EXPECT_THROW(config.GetAppVersion(RuntimePlatform::WindowsServer), std::runtime_error);
    // The setter takes no platform, and its value replaces the "1.4.1" set for Android earlier.
    config.SetAppVersion("2.0");
    EXPECT_EQ(config.GetAppVersion(RuntimePlatform::Android), "2.0");
}

// The target is a local struct, so ApplyTo has to work with a type that merely offers these four
// member names. The starting value 9 differs from all the expected results, so a member that was
// not copied would show up.
TEST(RigidBodyStateTest, ApplyToCopiesTheFourValues) {
    struct Body {
        float drag = 9;
        float angularDrag = 9;
        int interpolation = 9;
        int collisionDetectionMode = 9;
    } body;
    RigidBodyState state;
    state.drag = 0.5f;
    state.angularDrag = 2.0f;
    state.interpolation = RigidBodyState::Interpolation::Interpolate;
    state.collisionDetectionMode = RigidBodyState::CollisionDetectionMode::ContinuousDynamic;
    state.ApplyTo(body);
    EXPECT_EQ(body.drag, 0.5f);
    EXPECT_EQ(body.angularDrag, 2.0f);
    // The target stores plain integers, so the enums arrive as numbers: Interpolate as 1 and
    // ContinuousDynamic as 2.
    EXPECT_EQ(body.interpolation, 1);
    EXPECT_EQ(body.collisionDetectionMode, 2);
}

}  // namespace
}  // namespace Game::Startup
