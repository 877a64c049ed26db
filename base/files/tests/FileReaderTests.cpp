/*
 * Checks the file reader and the environment lookup on real files in a temporary folder made for
 * each test or case. ReadError turns the reader's exception into text, so the messages can be
 * compared. The environment tests use the real reader with a small size limit, so a read failure
 * passes through both classes before it is checked. The calls to mkdtemp, mkfifo and geteuid need
 * a POSIX system.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "base/files/FileReadException.h"
#include "base/files/FileReaderConfig.h"
#include "base/files/StandardFileReaderService.h"
#include "base/files/StreamingAssetsEnvironment.h"
#include "base/serialization/ConfigAssetLoader.h"

namespace Base::Files {
namespace {

// A fresh folder per test, removed afterwards.
class ScratchFolder {
public:
    // mkdtemp replaces the XXXXXX in place with a unique ending and creates the folder, so _path
    // can be set only afterwards.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-files-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~ScratchFolder() {
        // The overload with an error code reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const {
        const std::filesystem::path file = _path / relative;
        // The relative path may contain folders, as StreamingAssetsEnvironment::RelativePath does,
        // and ofstream does not create them.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

// Catches FileReadException only; an exception of another type escapes and fails the test.
std::string ReadError(StandardFileReaderService& reader, const std::filesystem::path& path) {
    try {
        reader.ReadAllText(path.string());
    } catch (const FileReadException& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(StandardFileReaderServiceTest, ReadsAFileWholeAndNamesEveryReasonItCannot) {
    ScratchFolder folder;
    FileReaderConfig config;
    config.MaxFileBytes = 64;
    StandardFileReaderService reader(config);

    // The length 9 is given because the text holds a zero byte, at which a plain C string would
    // end. The space after \0 keeps the 1 from being read as part of the octal escape.
    const auto file = folder.Write("settings.json", std::string("{\"a\":\0 1}", 9));
    EXPECT_TRUE(reader.FileExists(file.string()));
    EXPECT_EQ(reader.ReadAllText(file.string()), std::string("{\"a\":\0 1}", 9));

    const auto missing = folder.Path() / "missing.json";
    EXPECT_FALSE(reader.FileExists(missing.string()));
    EXPECT_EQ(ReadError(reader, missing), "Could not find file '" + missing.string() + "'.");
    EXPECT_EQ(ReadError(reader, folder.Path()), "The path '" + folder.Path().string() + "' is a folder, not a file.");

    // One byte above the limit is refused, while the file of exactly 64 bytes below is read: the
    // limit itself is still allowed.
    const auto large = folder.Write("large.json", std::string(65, 'x'));
    EXPECT_EQ(ReadError(reader, large), "The file '" + large.string() + "' is larger than 64 bytes.");
    EXPECT_EQ(reader.ReadAllText(folder.Write("limit.json", std::string(64, 'x')).string()).size(), 64u);

    if (geteuid() != 0) {  // root reads any file whatever its mode
        const auto locked = folder.Write("locked.json", "{}");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        EXPECT_NE(ReadError(reader, locked).find("cannot be opened (Permission denied)"), std::string::npos);
    }
}

// A pipe that nobody writes to blocks a plain read for ever; the reader gives up.
TEST(StandardFileReaderServiceTest, AReadThatNeverEndsFailsAfterTheTimeout) {
    ScratchFolder folder;
    const auto pipe = folder.Path() / "environment.json";
    // A pipe is neither missing nor a folder, so ReadAllText gets past its first checks and starts
    // the reading thread, which then blocks.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    FileReaderConfig config;
    config.ReadTimeoutSeconds = 0.05;
    StandardFileReaderService reader(config);

    EXPECT_EQ(ReadError(reader, pipe), "The file '" + pipe.string() + "' was not read within 0.05 s.");

    // Let the reading thread go: a writer that closes at once ends its read.
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    // With O_NONBLOCK, opening a pipe for writing fails at once if no reader has it open; then
    // there is no descriptor to close.
    if (writer >= 0) close(writer);
}

TEST(StreamingAssetsEnvironmentTest, NamesTheEnvironmentOrFailsStartUpClearly) {
    struct Case {
        const char* Name;
        const char* Text;   // null: no file
        const char* Error;  // what the message ends with; empty for a success
    };
    // Each text breaks one rule. The one that is too large is valid JSON naming "Staging", so only
    // its size can fail it. In the blank one the raw string hands \t to the JSON parser, which
    // turns it into a tab.
    const Case cases[] = {
        {"valid", R"({"Environment": "Staging"})", ""},
        {"missing file", nullptr, "does not exist."},
        {"too large", R"({"Environment": "Staging", "Padding": "................................"})",
         "is larger than 64 bytes"},
        {"empty file", "", "is not valid JSON"},
        {"malformed", R"({"Environment": )", "is not valid JSON"},
        {"not an object", R"(["Staging"])", "is not a JSON object."},
        {"no member", R"({"Env": "Staging"})", "names no environment"},
        {"not a text", R"({"Environment": 3})", "names no environment"},
        {"null", R"({"Environment": null})", "names no environment"},
        {"blank", R"({"Environment": " \t "})", "names no environment"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        // A null text leaves the folder empty, while "" writes an empty file, which exists and
        // fails only when parsed.
        if (c.Text) folder.Write(StreamingAssetsEnvironment::RelativePath, c.Text);
        FileReaderConfig limits;
        limits.MaxFileBytes = 64;
        StandardFileReaderService reader(limits);
        // Made anew for each case, so the count below sees the lines of this case only.
        Platform::Testing::ScopedRecordingLogHandler log;
        const std::string file = StreamingAssetsEnvironment::FilePath(folder.Path()).string();
        if (std::string(c.Error).empty()) {
            EXPECT_EQ(StreamingAssetsEnvironment::ReadEnvironmentName(reader, folder.Path()), "Staging") << c.Name;
            continue;
        }
        try {
            StreamingAssetsEnvironment::ReadEnvironmentName(reader, folder.Path());
            // Reached only when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // rfind from position 0 can match only at the start, so this asks whether the message
            // begins with the file's name.
            EXPECT_EQ(message.rfind("The environment file " + file + " ", 0), 0u) << c.Name << ": " << message;
            // Looks for the cause anywhere in the message, since more text can follow it, such as
            // the parser's own error.
            EXPECT_NE(message.find(c.Error), std::string::npos) << c.Name << ": " << message;
        }
        // Only the missing file logs this line; the other failures show up in the exception alone.
        EXPECT_EQ(
            log.Count(Platform::Log::LogType::Error, "Configuration asset not found and cannot create in runtime!"),
            c.Text ? 0u : 1u)
            << c.Name;
    }
}

// Loads the shipped asset and compares it with a default-constructed config, so the two cannot
// drift apart in either value unnoticed.
TEST(FileReaderConfigTest, TheShippedAssetHoldsTheCodeDefaults) {
    const auto shipped = Base::Serialization::ConfigAssetLoader::Load<FileReaderConfig>(
        Platform::Testing::SourceRoot() / "content/config/FileReaderConfig.json");
    ASSERT_TRUE(shipped.Success()) << shipped.Error();
    EXPECT_EQ(shipped.Value().ReadTimeoutSeconds, FileReaderConfig{}.ReadTimeoutSeconds);
    EXPECT_EQ(shipped.Value().MaxFileBytes, FileReaderConfig{}.MaxFileBytes);
}

}  // namespace
}  // namespace Base::Files
