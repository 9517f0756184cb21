#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// The key-value store that holds the player's progress. A key has one typed value; reading another type gives the
/// fallback. Reads come from memory. Changes reach the disk together: at the end of the frame of a Save, else within
/// a second, and when the platform stops.
class Settings {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    /// GetString without the copy; good until that key next changes.
    static std::string_view ViewString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static void Save();

    /// Sorted.
    static std::vector<std::string> Keys();

private:
    friend class Platform;

    /// Gives a notice for the player when a damaged store had to be set aside. Throws StartupError.
    static std::string Open(const std::filesystem::path& file);
    static void Advance(float realSeconds);
    static void CommitIfDue();
    static void Close();
};

} // namespace tobbin
