#pragma once

#include <string>

namespace Platform::Engine {

// Small typed values under string keys, kept by the current engine and stored as JSON
// in EngineOptions::PreferencesPath: read when the engine starts, written by Save()
// and at quit when something changed (temp file, then rename). An unreadable file is
// logged as an error and read as empty; it is left alone until the next write. A key
// holds one value: setting it with another type replaces it, and a getter of another
// type returns its default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False (logged) when the file could not be written; true without a file path.
    static bool Save();
};

}  // namespace Platform::Engine
