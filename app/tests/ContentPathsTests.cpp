#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Testing/SourceTree.h"
#include "app/ContentPaths.h"
#include "tests/TempDirectory.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using Testing::TempDirectory;

// Sets or removes one environment variable for the life of a test, then puts it back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

// A folder tree with every place content can be: an installed prefix, a source tree with a
// build folder inside it (for the walk upwards), and a separate source tree the build
// recorded. Each place is made a content folder only when a case asks for it.
class ContentSearchTree {
public:
    ContentSearchTree() {
        fs::create_directories(Root() / "prefix" / "bin");
        fs::create_directories(Root() / "checkout" / "build" / "bin");
    }

    fs::path Root() const { return _temp.Path(); }
    fs::path Installed() const { return Root() / "prefix" / "share" / "korvo" / "content"; }
    fs::path Recorded() const { return Root() / "recorded" / "content"; }
    fs::path Walked() const { return Root() / "checkout" / "content"; }

    static void MakeContent(const fs::path& directory) { fs::create_directories(directory / "config"); }

    // The program installed under prefix/bin, or run from the checkout's build folder.
    ContentSearch Search(bool installedExecutable) const {
        ContentSearch search;
        search.Executable =
            installedExecutable ? Root() / "prefix" / "bin" / "korvo" : Root() / "checkout" / "build" / "bin" / "korvo";
        search.InstalledRelativeToExecutable = fs::path("..") / "share" / "korvo" / "content";
        search.BuildSourceContent = Recorded();
        return search;
    }

private:
    TempDirectory _temp;
};

TEST(ContentPaths, TakesTheFirstPlaceThatHoldsContentInTheirOrder) {
    enum class Expect { Override, Installed, Recorded, Walked };
    struct Case {
        const char* Name;
        bool WithOverride;
        bool InstalledExecutable;
        bool MakeInstalled;
        bool MakeRecorded;
        bool MakeWalked;
        Expect Found;
    };
    const Case cases[] = {
        {"the override before everything, whatever it holds", true, true, true, true, true, Expect::Override},
        {"the installed layout before the recorded source", false, true, true, true, true, Expect::Installed},
        {"the recorded source before the walk upwards", false, false, false, true, true, Expect::Recorded},
        {"the recorded source for an installed program without its content", false, true, false, true, false,
         Expect::Recorded},
        {"the walk upwards when the recorded source has gone", false, false, false, false, true, Expect::Walked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ContentSearchTree tree;
        if (c.MakeInstalled) ContentSearchTree::MakeContent(tree.Installed());
        if (c.MakeRecorded) ContentSearchTree::MakeContent(tree.Recorded());
        if (c.MakeWalked) ContentSearchTree::MakeContent(tree.Walked());
        ContentSearch search = tree.Search(c.InstalledExecutable);
        const fs::path overridden = tree.Root() / "elsewhere";
        if (c.WithOverride) search.Override = overridden;

        const fs::path expected = c.Found == Expect::Override    ? overridden
                                  : c.Found == Expect::Installed ? tree.Installed()
                                  : c.Found == Expect::Recorded  ? tree.Recorded()
                                                                 : tree.Walked();
        EXPECT_EQ(FindContentDirectory(search), expected);
    }
}

TEST(ContentPaths, AFolderWithoutConfigIsNoContentAndNothingFoundNamesTheExecutable) {
    ContentSearchTree tree;
    // Present but empty: a half-removed install or a moved checkout.
    fs::create_directories(tree.Installed());
    fs::create_directories(tree.Recorded());
    const ContentSearch search = tree.Search(true);

    try {
        FindContentDirectory(search);
        FAIL() << "no content folder was expected";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "No content folder found above " + search.Executable.string() + " (set KORVO_CONTENT_DIR)");
    }
}

// The build records the source tree's content: a build folder outside the checkout (the
// test binary's own) finds it without any setting.
TEST(ContentPaths, TheBuiltProgramFindsTheSourceContentFromAnyBuildFolder) {
    ScopedEnvironment noOverride("KORVO_CONTENT_DIR", std::nullopt);

    const fs::path found = FindContentDirectory("korvo");

    EXPECT_TRUE(fs::equivalent(found, Platform::Testing::SourceRoot() / "content")) << found;
}

TEST(ContentPaths, TheEnvironmentOverridesEveryOtherPlace) {
    ScopedEnvironment overridden("KORVO_CONTENT_DIR", "/srv/korvo/content");

    EXPECT_EQ(FindContentDirectory("korvo"), fs::path("/srv/korvo/content"));
}

}  // namespace
}  // namespace App
