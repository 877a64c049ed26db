/*
 * Runs the file-backed store against real files in a temporary folder made anew for each test.
 * Stores made by the fixture share one set of paths, so what one writes another can find only
 * through the disk. The damage cases edit those files behind the store's back, and a recording log
 * handler shows what was reported. A further test forks two writers onto one store, and the last
 * test puts the in-memory store through the same basic calls.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Base64Text.h"
#include "Platform/SecureStore/FileSecureStore.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::SecureStore {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& contents) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
}

// Gives the permission bits alone, or 0 when stat fails, so a missing file fails a comparison with
// 0600 instead of passing unseen.
unsigned ModeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return 0;
    return status.st_mode & 0777u;
}

class FileSecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/korvo-securestore-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _root = pattern;
        _options = FileSecureStoreOptions::InFolder(_root / "secure");
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // A new store on the same paths stands in for a program started again: it has no memory of
    // earlier calls.
    FileSecureStore NewStore() const { return FileSecureStore(_options); }
    std::size_t Warnings() const { return _log.Count(Log::LogType::Warning); }

    fs::path _root;
    FileSecureStoreOptions _options;
    Testing::ScopedRecordingLogHandler _log;
};

TEST_F(FileSecureStoreTest, ValuesOutliveTheStoreAndCanBeRemoved) {
    FileSecureStore writer = NewStore();
    EXPECT_EQ(writer.Get("Password"), std::nullopt);
    EXPECT_FALSE(fs::exists(_options.LockFile)) << "a read of an empty store makes no files";
    ASSERT_TRUE(writer.Set("Password", "first"));
    ASSERT_TRUE(writer.Set("SessionTokens", "{\"IdToken\":\"x\"}"));
    ASSERT_TRUE(writer.Set("Password", "second"));

    FileSecureStore reader = NewStore();
    EXPECT_EQ(reader.Get("Password"), "second");
    EXPECT_EQ(reader.Get("SessionTokens"), "{\"IdToken\":\"x\"}");
    EXPECT_TRUE(reader.Remove("Password"));
    // Removing a name that is already gone still counts as success.
    EXPECT_TRUE(reader.Remove("Password"));
    // The writer set this name itself, so an answer of none shows that it goes by what the files
    // hold now and not by its own earlier writes.
    EXPECT_EQ(writer.Get("Password"), std::nullopt);
    EXPECT_EQ(writer.Get("SessionTokens"), "{\"IdToken\":\"x\"}");
    EXPECT_EQ(_log.Entries().size(), 0u);
}

TEST_F(FileSecureStoreTest, FilesAreTheOwnersAloneAndHoldNoValueInTheClear) {
    const std::string secret = "correct horse battery staple";
    ASSERT_TRUE(NewStore().Set("Password", secret));

    EXPECT_EQ(ModeOf(_options.DataFile), 0600u);
    EXPECT_EQ(ModeOf(_options.KeyFile), 0600u);
    EXPECT_EQ(ModeOf(_options.DataFile.parent_path()), 0700u);
    const std::string key = ReadAll(_options.KeyFile);
    // The key file holds the raw key and nothing else: 32 bytes, the same as SecretKey::Size.
    EXPECT_EQ(key.size(), 32u);
    const std::string data = ReadAll(_options.DataFile);
    EXPECT_EQ(data.find(secret), std::string::npos);
    // Base64 would hide a value from the plain search above without protecting it, so the encoded
    // forms of the value and of the key are looked for too.
    EXPECT_EQ(data.find(Base64Text::Encode(secret)), std::string::npos);
    EXPECT_EQ(data.find(Base64Text::Encode(key)), std::string::npos);
    // Appending with += extends the file name itself, where / would name a child of the data file.
    // A finished write must leave no such temporary file.
    EXPECT_FALSE(fs::exists(fs::path(_options.DataFile) += ".tmp"));
}

// Each case damages the stored files after "Password" was written; the value must then
// read as none, say so once however often it is read, and a new write must mend it.
struct Damage {
    const char* name;
    std::function<void(const FileSecureStoreOptions&)> apply;
};

// Takes the text between the quotes after the name, so "Email": "QUJD" gives QUJD. The search
// expects exactly one space after the colon, so it depends on how the store lays out its JSON, and
// the name must already be in the file.
std::string SealedOf(const FileSecureStoreOptions& options, const std::string& name) {
    const std::string data = ReadAll(options.DataFile);
    const std::string member = "\"" + name + "\": \"";
    const auto at = data.find(member) + member.size();
    return data.substr(at, data.find('"', at) - at);
}

// Swaps only the text between the quotes, found as in SealedOf. The rest of the JSON stays well
// formed, so the damage is confined to one value.
void ReplaceSealed(const FileSecureStoreOptions& options, const std::string& name, const std::string& sealed) {
    std::string data = ReadAll(options.DataFile);
    const std::string member = "\"" + name + "\": \"";
    const auto at = data.find(member) + member.size();
    data.replace(at, data.find('"', at) - at, sealed);
    WriteAll(options.DataFile, data);
}

TEST_F(FileSecureStoreTest, DamagedValueCountsAsNoneLoggedOnceAndANewWriteMendsIt) {
    const Damage damages[] = {
        {"altered byte",
         [](const FileSecureStoreOptions& o) {
             std::string bytes = *Base64Text::Decode(SealedOf(o, "Password"));
             // One flipped bit leaves the length and the Base64 valid, so only the check of the
             // seal itself can notice it.
             bytes[bytes.size() / 2] ^= 0x01;
             ReplaceSealed(o, "Password", Base64Text::Encode(bytes));
         }},
        {"cut short",
         [](const FileSecureStoreOptions& o) {
             const std::string bytes = *Base64Text::Decode(SealedOf(o, "Password"));
             // SealedValueTest expects this same length, 20 bytes, to be refused as cut short.
             ReplaceSealed(o, "Password", Base64Text::Encode(bytes.substr(0, 20)));
         }},
        {"not Base64", [](const FileSecureStoreOptions& o) { ReplaceSealed(o, "Password", "%%%%"); }},
        {"another key", [](const FileSecureStoreOptions& o) { WriteAll(o.KeyFile, std::string(32, 'k')); }},
        {"key cut short", [](const FileSecureStoreOptions& o) { WriteAll(o.KeyFile, std::string(31, 'k')); }},
        {"key file gone", [](const FileSecureStoreOptions& o) { fs::remove(o.KeyFile); }},
        {"another name's value",
         [](const FileSecureStoreOptions& o) { ReplaceSealed(o, "Password", SealedOf(o, "Email")); }},
        {"data file half written",
         [](const FileSecureStoreOptions& o) {
             // Half of a JSON object has lost its closing brace, so the whole file is unreadable
             // and not just one value.
             const std::string data = ReadAll(o.DataFile);
             WriteAll(o.DataFile, data.substr(0, data.size() / 2));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each case starts with no key, no data and an empty log; otherwise the damage and the
        // warning of one case would count in the next.
        fs::remove_all(_options.DataFile.parent_path());
        _log.Clear();
        FileSecureStore store = NewStore();
        // Needed by the case that puts Email's sealed value under Password: it was sealed with the
        // right key, yet must be refused under the other name.
        ASSERT_TRUE(store.Set("Email", "e"));
        ASSERT_TRUE(store.Set("Password", "secret"));
        damage.apply(_options);

        EXPECT_EQ(store.Get("Password"), std::nullopt);
        EXPECT_EQ(store.Get("Password"), std::nullopt);
        EXPECT_EQ(Warnings(), 1u);
        // The warning must not give away the stored value.
        for (const auto& line : _log.Messages()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;

        ASSERT_TRUE(store.Set("Password", "mended"));
        // Read through a new store, which shows that the mended value reached the disk.
        EXPECT_EQ(NewStore().Get("Password"), "mended");
    }
}

TEST_F(FileSecureStoreTest, ATemporaryFileLeftByACrashChangesNothing) {
    ASSERT_TRUE(NewStore().Set("Password", "kept"));
    fs::path temporary = _options.DataFile;
    temporary += ".tmp";
    // Unfinished JSON, as a write stopped midway would leave it. Reads must ignore it, and the
    // next write must succeed in spite of it and leave none behind.
    WriteAll(temporary, "{\"version\": 1, \"val");
    EXPECT_EQ(NewStore().Get("Password"), "kept");
    ASSERT_TRUE(NewStore().Set("Email", "e"));
    EXPECT_EQ(NewStore().Get("Password"), "kept");
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(FileSecureStoreTest, AKeyFileOthersCouldReadIsNarrowed) {
    ASSERT_TRUE(NewStore().Set("Password", "secret"));
    // The store still reads a key file that others could read, but narrows it and says so, unlike
    // PrivateFile::ReadOwnerOnly, which refuses such a file and leaves its mode alone.
    ASSERT_EQ(chmod(_options.KeyFile.c_str(), 0644), 0);
    EXPECT_EQ(NewStore().Get("Password"), "secret");
    EXPECT_EQ(ModeOf(_options.KeyFile), 0600u);
    EXPECT_TRUE(_log.Contains(Log::LogType::Warning, "narrowed"));
}

// Two programs (a server and a player) writing the same store at once: each write reads
// the others' values under the lock, so none is lost.
TEST_F(FileSecureStoreTest, TwoProgramsWritingAtOnceLoseNothing) {
    constexpr int Writers = 2;
    constexpr int ValuesEach = 40;
    pid_t children[Writers];
    for (int writer = 0; writer < Writers; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Built after the fork, so the two children have only the files in common.
            FileSecureStore store(_options);
            int failures = 0;
            for (int i = 0; i < ValuesEach; ++i) {
                // Names run from w0-0 to w1-39 and never clash, so all 80 values must be there at
                // the end; a missing one means that a write was based on an outdated read.
                const std::string name = "w" + std::to_string(writer) + "-" + std::to_string(i);
                if (!store.Set(name, name + "-value")) ++failures;
            }
            // Leaves without running the fixture's TearDown, which would delete the folder under
            // the other writer, and without going on to later tests. A child's failed writes reach
            // the parent only through this exit status.
            _exit(failures == 0 ? 0 : 1);
        }
        children[writer] = child;
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first; a child
        // killed by a signal fails here too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    FileSecureStore store = NewStore();
    for (int writer = 0; writer < Writers; ++writer) {
        for (int i = 0; i < ValuesEach; ++i) {
            const std::string name = "w" + std::to_string(writer) + "-" + std::to_string(i);
            EXPECT_EQ(store.Get(name), name + "-value");
        }
    }
}

TEST(MemorySecureStoreTest, KeepsSetsAndRemoves) {
    MemorySecureStore store;
    EXPECT_EQ(store.Get("a"), std::nullopt);
    EXPECT_TRUE(store.Set("a", "1"));
    EXPECT_EQ(store.Get("a"), "1");
    EXPECT_TRUE(store.Remove("a"));
    EXPECT_EQ(store.Get("a"), std::nullopt);
}

}  // namespace
}  // namespace Platform::SecureStore
