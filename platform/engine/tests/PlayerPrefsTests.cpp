/*
 * Checks that preferences survive from one engine to the next through a JSON file, and what
 * happens when that file is damaged. Each test gets its own folder through the engine options and
 * runs two engines on it, one after the other. PlayerPrefs is reached through static calls, so it
 * serves whichever engine is alive at that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using Platform::Testing::SteppedEngine;

class PlayerPrefsFile : public ::testing::Test {
protected:
    // Process id and test name keep parallel runs apart, and leftovers are removed first. The
    // folder is not created here, so saving must be able to create it.
    PlayerPrefsFile() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = std::filesystem::temp_directory_path() /
                  ("engine-prefs-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(_folder);
        _options.PersistentDataPath = _folder;
    }
    ~PlayerPrefsFile() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path File() const { return _folder / "playerprefs.json"; }
    // A missing file reads as an empty string.
    std::string ReadFile() const {
        std::ifstream in(File());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path _folder;
    EngineOptions _options;
};

TEST_F(PlayerPrefsFile, ValuesSavedAtQuitAreReadByTheNextEngine) {
    {
        // The inner scope destroys the first engine, so the second one can only know what reached
        // the disk.
        SteppedEngine engine(_options);
        PlayerPrefs::SetInt("level", 12);
        // 0.1f has no exact binary form; the file must carry enough digits to return the identical
        // float.
        PlayerPrefs::SetFloat("volume", 0.1f);
        PlayerPrefs::SetString("name", "Ada \"the\" first");
        // A key holds one value of one type: setting the text must drop the number.
        PlayerPrefs::SetInt("replaced", 1);
        PlayerPrefs::SetString("replaced", "now text");
        PlayerPrefs::SetInt("gone", 5);
        PlayerPrefs::DeleteKey("gone");
        // Quit is only a request; the following step carries it out and saves without a call to
        // Save.
        Application::Quit();
        engine.Step();
        ASSERT_TRUE(engine.Get().HasQuit());
    }
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
    SteppedEngine engine(_options);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada \"the\" first");
    EXPECT_EQ(PlayerPrefs::GetString("replaced"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("replaced", -1), -1) << "another type reads as the default";
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(PlayerPrefsFile, ACorruptFileIsLoggedReadAsEmptyAndKeptUntilTheNextSave) {
    std::filesystem::create_directories(_folder);
    {
        // The scope closes the stream, so the text is on disk before an engine reads it.
        std::ofstream out(File());
        out << "{\"ints\": {\"level\": 3";
    }
    // Installed before the engine, since the error is expected as soon as the engine is
    // constructed.
    ScopedRecordingLogHandler log;
    {
        SteppedEngine engine(_options);
        EXPECT_EQ(log.Count(Log::LogType::Error), 1u);
        EXPECT_FALSE(PlayerPrefs::HasKey("level"));
        Application::Quit();
        engine.Step();
    }
    EXPECT_EQ(ReadFile(), "{\"ints\": {\"level\": 3") << "a quit without changes leaves the file alone";

    SteppedEngine engine(_options);
    // A change followed by Save is what finally replaces the damaged text.
    PlayerPrefs::SetInt("level", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(ReadFile().find("\"level\": 4"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Engine
