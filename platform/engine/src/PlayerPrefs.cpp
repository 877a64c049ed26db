/*
 * Passes typed preference calls on to the engine state's preferences store, which must be set
 * before any of them runs.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include "EngineAccess.h"

namespace Platform::Engine {

namespace {

PreferencesStore& Store() { return *EngineAccess::RequireState().preferences; }

template <class T>
T Get(const std::string& key, T defaultValue) {
    const PreferencesStore::Value* value = Store().Find(key);
    if (!value) return defaultValue;
    // Matches the stored type exactly, without converting: an int 3 read as a float with default
    // 1.5 gives 1.5.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
// True for a value of any type, so a getter of another type can still return its default for this
// key.
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace Platform::Engine
