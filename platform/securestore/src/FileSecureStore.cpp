/*
 * Keeps named values in a JSON file, each sealed under one key that lies in a file of its own. A
 * read goes from the data file to the key, then through Base64 to the opened value; a write goes
 * the other way and replaces the whole file. Each operation first takes the object's mutex, then
 * the file lock: shared for reading, exclusive for changing. Nothing is cached between calls, so
 * changes by other programs are seen. Read problems count as an absent value and are logged once,
 * while failed changes are logged as errors and return false.
 */
#include "Platform/SecureStore/FileSecureStore.h"

#include <map>
#include <system_error>
#include <utility>

#include <openssl/crypto.h>
#include <nlohmann/json.hpp>

#include "Base64Text.h"
#include "FileLock.h"
#include "Platform/Log/Debug.h"
#include "Platform/SecureStore/PrivateFile.h"
#include "SealedValue.h"
#include "SecretKey.h"

namespace Platform::SecureStore {

namespace {

using Json = nlohmann::json;
using SealedValues = std::map<std::string, std::string, std::less<>>;  // name -> Base64 of the sealed bytes

constexpr int FormatVersion = 1;

// Binds a sealed value to its name and to this format.
std::string AssociatedData(std::string_view name) { return "securestore/1:" + std::string(name); }

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// Failed and Invalid are kept apart because Set treats them differently: a key file that cannot be
// read may still hold a good key and is left alone, while one of the wrong size is replaced.
enum class KeyStatus { Missing, Failed, Invalid, Read };

// Fills key only when the result is Read. For Missing, error is not set, so a caller that wants to
// report it supplies its own words.
KeyStatus ReadKey(const std::filesystem::path& file, SecretKey& key, std::string& error) {
    std::string contents;
    std::string note;
    const PrivateFile::ReadStatus status = PrivateFile::Read(file, contents, note);
    if (!note.empty()) Log::Debug::LogWarning("SecureStore: key file: " + note);
    if (status == PrivateFile::ReadStatus::Missing) return KeyStatus::Missing;
    if (status == PrivateFile::ReadStatus::Failed) {
        error = "the key file " + note;
        return KeyStatus::Failed;
    }
    const bool sized = contents.size() == SecretKey::Size;
    if (sized) std::copy(contents.begin(), contents.end(), reinterpret_cast<char*>(key.Data()));
    // The buffer held the raw key, so it is wiped whether or not the size was right; a plain clear
    // would leave the bytes in memory.
    OPENSSL_cleanse(contents.data(), contents.size());
    if (!sized) {
        error = "the key file does not hold a key";
        return KeyStatus::Invalid;
    }
    return KeyStatus::Read;
}

// Needs the exclusive file lock, since it replaces whatever key is there. On false the caller must
// not seal with key: it may have been generated but not saved.
bool WriteNewKey(const std::filesystem::path& file, SecretKey& key, std::string& error) {
    if (!SecretKey::Generate(key)) {
        error = "no random key available";
        return false;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(key.Data()), SecretKey::Size);
    return PrivateFile::WriteReplacing(file, bytes, error);
}

enum class DataStatus { Missing, Failed, Invalid, Read };

// Leaves values empty for every result but Read. Set and Remove rely on this when they go on after
// Invalid and write a fresh store.
DataStatus ReadValues(const std::filesystem::path& file, SealedValues& values, std::string& error) {
    values.clear();
    std::string contents;
    std::string note;
    const PrivateFile::ReadStatus status = PrivateFile::Read(file, contents, note);
    if (!note.empty() && status == PrivateFile::ReadStatus::Read)
        Log::Debug::LogWarning("SecureStore: data file: " + note);
    if (status == PrivateFile::ReadStatus::Missing) return DataStatus::Missing;
    if (status == PrivateFile::ReadStatus::Failed) {
        error = "the data file " + note;
        return DataStatus::Failed;
    }
    // With exceptions turned off, broken JSON yields a discarded value, which is no object and so
    // ends as Invalid below.
    const Json document = Json::parse(contents, nullptr, false);
    const Json* sealed = nullptr;
    if (document.is_object()) {
        const auto version = document.find("version");
        const auto found = document.find("values");
        // Both members must fit: {"version": 2, "values": {}} is refused, and so is a version
        // written as the string "1", because a JSON string never equals a number.
        if (version != document.end() && *version == FormatVersion && found != document.end() && found->is_object()) {
            sealed = &*found;
        }
    }
    if (!sealed) {
        error = "the data file is not a store of this version";
        return DataStatus::Invalid;
    }
    for (const auto& [name, value] : sealed->items()) {
        // A member that is no text cannot be opened; it stays absent and is dropped at
        // the next write.
        if (value.is_string()) values.emplace(name, value.get<std::string>());
    }
    return DataStatus::Read;
}

bool WriteValues(const std::filesystem::path& file, const SealedValues& values, std::string& error) {
    Json document = {{"version", FormatVersion}, {"values", Json::object()}};
    for (const auto& [name, sealed] : values) document["values"][name] = sealed;
    // The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default
    // handler would throw out of the store.
    return PrivateFile::WriteReplacing(file, document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n",
                                       error);
}

bool MakeFolders(const FileSecureStoreOptions& options, std::string& error) {
    return PrivateFile::MakeFolder(options.DataFile.parent_path(), error) &&
           PrivateFile::MakeFolder(options.KeyFile.parent_path(), error) &&
           PrivateFile::MakeFolder(options.LockFile.parent_path(), error);
}

}  // namespace

FileSecureStore::FileSecureStore(FileSecureStoreOptions options) : _options(std::move(options)) {}

// The text in what is the key for silence: "lock", "data" and "key" cover the whole store,
// "value:" plus a name covers one value. Callers hold _mutex, which also guards _reported.
void FileSecureStore::ReportOnce(const std::string& what, const std::string& message) {
    if (!_reported.insert(what).second) return;
    Log::Debug::LogWarning("SecureStore: " + message);
}

std::optional<std::string> FileSecureStore::Get(std::string_view name) {
    std::lock_guard guard(_mutex);
    std::error_code code;
    // Nothing was ever stored: no lock file is made for a read.
    if (!std::filesystem::exists(_options.DataFile, code)) return std::nullopt;
    FileLock lock;
    std::string error;
    // The shared lock is held until return, so the data file and the key file are read as a
    // matching pair; Set changes both under the exclusive lock.
    if (!FileLock::Acquire(_options.LockFile, false, lock, error)) {
        ReportOnce("lock", "cannot read the stored values: " + error + "; they count as none");
        return std::nullopt;
    }
    SealedValues values;
    const DataStatus data = ReadValues(_options.DataFile, values, error);
    if (data == DataStatus::Missing) return std::nullopt;
    if (data != DataStatus::Read) {
        ReportOnce("data", "cannot read the stored values: " + error + "; they count as none");
        return std::nullopt;
    }
    // The name is looked up before the key is read, so asking for a value that is not there
    // neither loads the key nor reports trouble with it.
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;

    SecretKey key;
    const KeyStatus keyStatus = ReadKey(_options.KeyFile, key, error);
    if (keyStatus == KeyStatus::Missing) error = "the key file is missing";
    if (keyStatus != KeyStatus::Read) {
        ReportOnce("key", "cannot read the stored values: " + error + "; they count as none");
        return std::nullopt;
    }
    const std::optional<std::string> sealed = Base64Text::Decode(found->second);
    if (!sealed) {
        ReportOnce("value:" + std::string(name),
                   "the stored value " + Quoted(name) + " cannot be read (not Base64); it counts as none");
        return std::nullopt;
    }
    // The name is part of what the tag covers. Sealed text copied from one name to another in the
    // data file therefore fails to open.
    std::optional<std::string> value = SealedValue::Open(key, *sealed, AssociatedData(name), error);
    if (!value) {
        ReportOnce("value:" + std::string(name),
                   "the stored value " + Quoted(name) + " cannot be read (" + error + "); it counts as none");
    }
    return value;
}

// Inputs: one name and value. Under the exclusive lock: the key (made on the first write,
// replaced when it is damaged, which drops the values sealed with it), the current
// values (so another program's writes survive), one value changed, the whole file
// replaced. Output: whether the new file is in place.
bool FileSecureStore::Set(std::string_view name, std::string_view value) {
    std::lock_guard guard(_mutex);
    std::string error;
    FileLock lock;
    if (!MakeFolders(_options, error) || !FileLock::Acquire(_options.LockFile, true, lock, error)) {
        Log::Debug::LogError("SecureStore: cannot store " + Quoted(name) + ": " + error);
        return false;
    }
    SecretKey key;
    const KeyStatus keyStatus = ReadKey(_options.KeyFile, key, error);
    // Stopping here protects the stored values: a new key written over one that is merely
    // unreadable at the moment would make them all impossible to open.
    if (keyStatus == KeyStatus::Failed) {
        Log::Debug::LogError("SecureStore: cannot store " + Quoted(name) + ": " + error);
        return false;
    }
    const bool newKey = keyStatus != KeyStatus::Read;
    if (keyStatus == KeyStatus::Invalid) {
        Log::Debug::LogWarning("SecureStore: " + error +
                               "; a new key replaces it and the values sealed with the old one are dropped");
    }
    // The key is saved before anything is sealed with it. In the other order, a crash in between
    // could leave a value on disk whose key was never stored.
    if (newKey && !WriteNewKey(_options.KeyFile, key, error)) {
        Log::Debug::LogError("SecureStore: cannot store " + Quoted(name) + ": the key: " + error);
        return false;
    }

    SealedValues values;
    const DataStatus data = ReadValues(_options.DataFile, values, error);
    if (data == DataStatus::Failed) {
        Log::Debug::LogError("SecureStore: cannot store " + Quoted(name) + ": " + error);
        return false;
    }
    if (data == DataStatus::Invalid) {
        Log::Debug::LogWarning("SecureStore: " + error + "; it is replaced and its values are dropped");
    }
    // Whatever was read was sealed with another key, so keeping it would only carry along entries
    // that cannot be opened.
    if (newKey) values.clear();

    const std::optional<std::string> sealed = SealedValue::Seal(key, value, AssociatedData(name), error);
    if (!sealed) {
        Log::Debug::LogError("SecureStore: cannot store " + Quoted(name) + ": " + error);
        return false;
    }
    // Only this entry is sealed anew; the others go back as the Base64 text they were read as,
    // without being opened.
    values.insert_or_assign(std::string(name), Base64Text::Encode(*sealed));
    if (!WriteValues(_options.DataFile, values, error)) {
        Log::Debug::LogError("SecureStore: cannot store " + Quoted(name) + ": " + error);
        return false;
    }
    // After a successful write the earlier troubles may be gone, so if one comes up again it is
    // worth a new warning.
    ClearReports();
    return true;
}

// Works without the key, because entries are dropped by name and never opened, so a value can be
// removed even when the key is lost. A name that is not stored counts as removed, and the file is
// then not rewritten.
bool FileSecureStore::Remove(std::string_view name) {
    std::lock_guard guard(_mutex);
    std::error_code code;
    if (!std::filesystem::exists(_options.DataFile, code)) return true;
    std::string error;
    FileLock lock;
    if (!FileLock::Acquire(_options.LockFile, true, lock, error)) {
        Log::Debug::LogError("SecureStore: cannot remove " + Quoted(name) + ": " + error);
        return false;
    }
    SealedValues values;
    const DataStatus data = ReadValues(_options.DataFile, values, error);
    if (data == DataStatus::Missing) return true;
    if (data == DataStatus::Failed) {
        Log::Debug::LogError("SecureStore: cannot remove " + Quoted(name) + ": " + error);
        return false;
    }
    if (data == DataStatus::Read) {
        const auto found = values.find(name);
        if (found == values.end()) return true;
        values.erase(found);
    } else {
        // For an invalid file values is empty, so the write below puts an empty store in its
        // place.
        Log::Debug::LogWarning("SecureStore: " + error + "; it is replaced and its values are dropped");
    }
    if (!WriteValues(_options.DataFile, values, error)) {
        Log::Debug::LogError("SecureStore: cannot remove " + Quoted(name) + ": " + error);
        return false;
    }
    ClearReports();
    return true;
}

}  // namespace Platform::SecureStore
