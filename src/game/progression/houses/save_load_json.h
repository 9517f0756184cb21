#pragma once

#include <filesystem>

namespace tobbin {

class JsonNode;

/// Writes and reads the house data file, which holds what has been built and which worlds are open.
class SaveLoadJSON {
public:
    static std::filesystem::path FilePath();

    /// Replaces the file, and has the settings store saved in the same frame.
    static void Save();
    /// Does nothing when there is no file. One that cannot be read is set aside, and the houses start again from the
    /// shipped data, with a word to the player. The file's character is equipped only when the profile has never
    /// chosen one.
    static void Load(const std::filesystem::path& path = FilePath());
    /// For a player who asked to have their data restored: also equips the file's character and sets the houses up.
    static void Restore(const std::filesystem::path& path = FilePath());

    /// Fills the house at that position from its record, holding every value in range.
    static void ParseHouses(const JsonNode& element, int position);
};

} // namespace tobbin
