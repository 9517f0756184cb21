#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace tobbin {

/// Empty for a key that has been deleted.
using SettingValue = std::variant<std::monostate, int, float, std::string>;

struct SettingChange {
    std::string_view key;
    const SettingValue* value;
};

struct DatabaseError : std::runtime_error {
    DatabaseError(const char* reason, bool damaged) : std::runtime_error(reason), isDamaged(damaged) {}

    bool isDamaged; ///< The file's contents are at fault, not the disk or its permissions.
};

/// The SQLite file behind Settings. Every call may throw DatabaseError.
class SettingsDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    SettingsDatabase(const std::filesystem::path& file, Access access);

    void ReadAll(const std::function<void(std::string key, SettingValue value)>& take);

    /// All or nothing. After a failure the database must be opened again.
    void Commit(std::span<const SettingChange> changes);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace tobbin
