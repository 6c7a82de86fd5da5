#pragma once

#include <string>

namespace Engine {

/// Small values by key, kept in Preferences.json in the data folder. A damaged file reads as an empty one.
/// Changes reach the disk at `Save` and when the application quits.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    /// The getters give `fallback` for a missing key and for a value of the other type.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);

    /// A failure is logged, not thrown.
    static void Save();
    /// Forgets what is in memory; the next use reads the file again.
    static void Reset();
};

}  // namespace Engine
