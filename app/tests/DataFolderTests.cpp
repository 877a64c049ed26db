/*
 * Runs the data folder check against real folders in a temporary directory. Problem gives no value
 * for a folder that can be used and otherwise one sentence with the path and the system's reason,
 * and Require throws that same sentence as a std::runtime_error. Write permission is tested apart,
 * because the outcome depends on the user running the test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/DataFolder.h"
#include "tests/TempDirectory.h"

namespace App {
namespace {

namespace fs = std::filesystem;

// The check makes what is missing, leaves nothing behind, and names the folder and the
// reason when the folder cannot be made or written.
TEST(DataFolderTest, MakesAMissingFolderAndNamesOneThatCannotBeMade) {
    Testing::TempDirectory root;
    const fs::path file = root.Path() / "a-file";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first case looks at it.
    std::ofstream(file) << "not a folder";
    const struct {
        const char* Name;
        fs::path Folder;
        std::optional<std::string> Problem;
    } cases[] = {
        {"there already", root.Path(), std::nullopt},
        {"missing, with its parents", root.Path() / "profiles" / "ada", std::nullopt},
        {"under a file", file / "korvo",
         "The data folder " + (file / "korvo").string() + " cannot be created (Not a directory)"},
        {"a file itself", file, "The data folder " + file.string() + " cannot be created (Not a directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DataFolder::Problem(c.Folder), c.Problem);
        if (!c.Problem) {
            EXPECT_TRUE(fs::is_directory(c.Folder));
            EXPECT_TRUE(fs::is_empty(c.Folder) || c.Folder == root.Path()) << "the probe file is left behind";
        }
    }
    // The iterator does not descend, so the two entries are a-file and profiles, with ada
    // uncounted. A probe file left in the root, which the check above lets be non-empty, would
    // make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.Path()), fs::directory_iterator()), 2)
        << "only the file and the folder made";

    try {
        DataFolder::Require(file / "korvo");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), *DataFolder::Problem(file / "korvo"));
    }
}

TEST(DataFolderTest, NamesAFolderThatTakesNoFile) {
    // Root passes every mode bit (the whole-program test runs the program as nobody instead).
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    Testing::TempDirectory root;
    const fs::path folder = root.Path() / "read-only";
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0555);
    // Kept in a variable so that the mode is back at 0755 before an expectation runs.
    const auto problem = DataFolder::Problem(folder);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(problem, "The data folder " + folder.string() + " cannot be written (Permission denied)");
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace App
