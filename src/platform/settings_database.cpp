/*
 * Reads and writes the settings table of a SQLite file. The constructor opens the file and, when
 * it may write, sets up the journal and the table. ReadAll checks the file and hands over its
 * rows, and Commit stores a batch of changes in one transaction. Failures surface through Check as
 * a DatabaseError that tells damage from other trouble.
 */
#include "platform/settings_database.h"

#include "platform/http.h"

#include <sqlite3.h>

#include <limits>

namespace tobbin {

namespace {

// Row and done are passed back because NextRow has to tell them apart.
int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // A plain error is a table that is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errstr(result), damaged);
}

void Execute(sqlite3* connection, const char* sql) {
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

// Owns one prepared statement and finalizes it at the end of its scope, also after an exception.
// That must happen before the connection closes, since sqlite3_close refuses while statements are
// open.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &m_handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_handle); }

    bool NextRow() { return Check(sqlite3_step(m_handle)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        // A statement that has run must be reset before it takes the values of the next change.
        sqlite3_reset(m_handle);
    }

    // SQLITE_STATIC means that SQLite makes no copy, so the text must stay unchanged until the
    // statement has run. Indexes start at 1.
    void BindText(int index, std::string_view text) {
        Check(sqlite3_bind_text(m_handle, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    // A deleted value matches none of the types and binds nothing, which suits the DELETE, as its
    // key is its one parameter.
    void BindValue(int index, const SettingValue& value) {
        if (const auto* whole = std::get_if<int>(&value)) Check(sqlite3_bind_int(m_handle, index, *whole));
        if (const auto* real = std::get_if<float>(&value)) Check(sqlite3_bind_double(m_handle, index, *real));
        if (const auto* text = std::get_if<std::string>(&value)) BindText(index, *text);
    }

    std::string Text(int column) const {
        // Taking the length from SQLite keeps zero bytes inside the text. A zero-length value
        // comes back as a null pointer.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_handle, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_handle, column))) : "";
    }
    // The value column has no declared type, so a value keeps the kind it was stored with: 2.0f
    // comes back as a float, not an int.
    SettingValue Value(int column) const {
        switch (sqlite3_column_type(m_handle, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(m_handle, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_handle, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // How SQLite stores one.
        default: return Text(column);
        }
    }

private:
    sqlite3_stmt* m_handle = nullptr;
};

} // namespace

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file, Access access)
    : m_connection(nullptr, sqlite3_close) {
    const bool readOnly = access == Access::ReadOnly;
    // Escaping keeps a ? in the path from being read as the start of the URI's parameters. An
    // immutable file is read without locks or journal, so nothing has to be written beside it.
    const std::string uri = "file:" + Http::Escape(file.string()) + (readOnly ? "?immutable=1" : "");
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually gives a handle even when opening fails, so it is taken over before the check
    // can throw, and gets closed.
    m_connection.reset(connection);
    Check(result);
    if (readOnly) return;

    // The exclusive lock does away with the shared-memory file, which a full disk would have no room for.
    // A checkpoint waits for the disk, so the journal is kept short enough to be flushed well within a frame.
    Execute(connection, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        "PRAGMA wal_autocheckpoint = 100;"
                        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SettingsDatabase::ReadAll(const std::function<void(std::string, SettingValue)>& take) {
    Statement check(m_connection.get(), "PRAGMA quick_check");
    // An intact file answers with the single row "ok". Checking first means that no rows are
    // handed over from a file that fails.
    if (!check.NextRow() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);

    Statement rows(m_connection.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) take(rows.Text(0), rows.Value(1));
}

void SettingsDatabase::Commit(std::span<const SettingChange> changes) {
    Statement write(m_connection.get(), "INSERT OR REPLACE INTO settings VALUES (?1, ?2)");
    Statement erase(m_connection.get(), "DELETE FROM settings WHERE key = ?1");

    // If a step throws, the transaction stays open and is undone when the connection closes.
    Execute(m_connection.get(), "BEGIN");
    for (const auto& [key, value] : changes) {
        Statement& statement = std::holds_alternative<std::monostate>(*value) ? erase : write;
        statement.BindText(1, key);
        statement.BindValue(2, *value);
        statement.Run();
    }
    Execute(m_connection.get(), "COMMIT");
}

} // namespace tobbin
