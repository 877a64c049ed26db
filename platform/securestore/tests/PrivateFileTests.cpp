/*
 * Checks the two rules for owner-only files: ReadOwnerOnly refuses a file that others may touch
 * and never changes it, while MakeOwnerOnly creates or narrows a file and keeps its contents. Each
 * test sets up files with chosen modes, types and sizes in a scratch folder, then compares the
 * status, the contents and the mode left behind.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Platform/SecureStore/PrivateFile.h"
#include "tools/standin/testing/ScratchDirectory.h"

namespace Platform::SecureStore {
namespace {

namespace fs = std::filesystem;
using Status = PrivateFile::OwnerOnlyStatus;

class PrivateFileTest : public ::testing::Test {
protected:
    // The mode is set by chmod after the write because the process's umask would strip bits from a
    // mode given at creation.
    fs::path Written(const std::string& name, const std::string& contents, mode_t mode) const {
        const fs::path file = _root / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
        EXPECT_EQ(::chmod(file.c_str(), mode), 0);
        return file;
    }
    // Uses lstat, so a link would report its own mode and not that of its target.
    static unsigned ModeOf(const fs::path& file) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0) return 0;
        return status.st_mode & 0777u;
    }
    static std::string ReadAll(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    Tools::Standin::Testing::ScratchDirectory _folder;
    // Refers into _folder, so it must stay declared after it.
    const fs::path& _root = _folder.Path();
};

TEST_F(PrivateFileTest, ReadsOnlyAFileNoOneButItsOwnerMayTouch) {
    const struct {
        mode_t Mode;
        Status Expected;
    } cases[] = {
        {0600, Status::Read},         {0400, Status::Read},         {0700, Status::Read},
        {0640, Status::OpenToOthers}, {0620, Status::OpenToOthers}, {0610, Status::OpenToOthers},
        {0604, Status::OpenToOthers}, {0602, Status::OpenToOthers}, {0601, Status::OpenToOthers},
        {0644, Status::OpenToOthers},
    };
    for (const auto& c : cases) {
        const fs::path file = Written("secret", "s3cret\n", c.Mode);
        // Starts out filled to show that a refused read empties the string and leaves no old
        // contents to be mistaken for the file's.
        std::string contents = "left over";
        EXPECT_EQ(PrivateFile::ReadOwnerOnly(file, 64, contents), c.Expected) << std::oct << c.Mode;
        EXPECT_EQ(contents, c.Expected == Status::Read ? "s3cret\n" : "") << std::oct << c.Mode;
        EXPECT_EQ(ModeOf(file), c.Mode) << "never narrowed: " << std::oct << c.Mode;
    }
}

TEST_F(PrivateFileTest, RefusesWhatIsNoPlainFileOfItsOwnOrTooLarge) {
    const fs::path target = Written("target", "s3cret", 0600);
    // The target alone would pass, so the refusal is due to the link.
    fs::create_symlink(target, _root / "link");
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that opened it
    // that way would hang here. Its mode is 0600, which leaves its type as the only ground for
    // refusal.
    ASSERT_EQ(::mkfifo((_root / "pipe").c_str(), 0600), 0);
    fs::create_directory(_root / "folder");
    ::chmod((_root / "folder").c_str(), 0700);
    // The limit below is 8 bytes and is inclusive: 8 are read, 9 are too large.
    Written("exact", std::string(8, 'x'), 0600);
    Written("large", std::string(9, 'x'), 0600);

    const struct {
        const char* Name;
        Status Expected;
    } cases[] = {
        {"missing", Status::CannotOpen},    {"link", Status::CannotOpen}, {"pipe", Status::NotRegularFile},
        {"folder", Status::NotRegularFile}, {"large", Status::TooLarge},  {"exact", Status::Read},
    };
    for (const auto& c : cases) {
        std::string contents;
        EXPECT_EQ(PrivateFile::ReadOwnerOnly(_root / c.Name, 8, contents), c.Expected) << c.Name;
    }
}

TEST_F(PrivateFileTest, MakeOwnerOnlyMakesOrNarrowsAFileAndKeepsWhatItHolds) {
    std::string error;
    const fs::path made = _root / "made";
    ASSERT_TRUE(PrivateFile::MakeOwnerOnly(made, error)) << error;
    EXPECT_EQ(ModeOf(made), 0600u);
    EXPECT_EQ(fs::file_size(made), 0u);

    const fs::path open = Written("open", "kept", 0644);
    ASSERT_TRUE(PrivateFile::MakeOwnerOnly(open, error)) << error;
    EXPECT_EQ(ModeOf(open), 0600u);
    EXPECT_EQ(ReadAll(open), "kept");

    const fs::path target = Written("target", "kept", 0644);
    fs::create_symlink(target, _root / "link");
    EXPECT_FALSE(PrivateFile::MakeOwnerOnly(_root / "link", error));
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(error.rfind("cannot open (", 0), 0u) << error;
    EXPECT_EQ(ModeOf(target), 0644u) << "a link is never followed";
}

}  // namespace
}  // namespace Platform::SecureStore
