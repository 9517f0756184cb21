/*
 * Holds typed settings in memory and writes the changed ones to a SQLite file in batches. Open
 * fills `entries` from the file, and reads then use that map alone. A setter that alters a value
 * goes through Change, which lists the key in `changes`. Advance adds up how long changes have
 * waited, and CommitIfDue writes them once a Save was asked for or the delay is over. A failed
 * write keeps the list, so a later commit tries it again.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/settings_database.h"
#include "platform/text_map.h"

#include <algorithm>
#include <utility>

namespace tobbin {

namespace {

using Access = SettingsDatabase::Access;

/// Leaves room for a slow frame within the promised second.
constexpr float CommitDelaySeconds = 0.75f;

struct Entry {
    SettingValue value;
    bool isChanged = false;
};

struct Store {
    std::filesystem::path file;
    std::optional<SettingsDatabase> database;
    TextMap<Entry> entries; ///< Never erased while open, so that `changes` can point into them.
    std::vector<SettingChange> changes;
    float secondsWaited = 0;
    bool saveRequested = false;
    bool isFailing = false;
};

Store& State() {
    static Store store;
    return store;
}

// Null both for an unknown key and for one that holds another type. A deleted key holds monostate,
// so typed reads find nothing there.
template <class T>
const T* Find(std::string_view key) {
    const auto found = State().entries.find(key);
    return found == State().entries.end() ? nullptr : std::get_if<T>(&found->second.value);
}

/// The key's value, for the caller to overwrite.
SettingValue& Change(std::string_view key) {
    Store& store = State();
    auto found = store.entries.find(key);
    if (found == store.entries.end()) found = store.entries.emplace(key, Entry{}).first;
    // The change points at the map's own key and value, so further writes before the commit need
    // no new record: setting 1, then 2, then 3 saves just the 3.
    if (!std::exchange(found->second.isChanged, true)) store.changes.push_back({found->first, &found->second.value});
    return found->second.value;
}

template <class T>
void SetNumber(std::string_view key, T value) {
    const T* held = Find<T>(key);
    // An equal value of the same type costs no write. NaN differs from itself, so setting it
    // counts as a change each time.
    if (!held || *held != value) Change(key) = value;
}

std::filesystem::path JournalOf(std::filesystem::path file) {
    return file += "-wal";
}

void Load(Access access) {
    Store& store = State();
    store.entries.clear();
    // An open connection must close first, as its exclusive lock would keep the new one out. The
    // new one is stored only after a full read.
    store.database.reset();
    SettingsDatabase database(store.file, access);
    database.ReadAll([&](std::string key, SettingValue value) { store.entries[std::move(key)] = {std::move(value)}; });
    if (access == Access::ReadWrite) store.database = std::move(database);
}

/// On a full or read-only disk the game still starts with what was saved, and keeps trying to write.
void LoadFromAnyDisk() {
    try {
        Load(Access::ReadWrite);
    } catch (const DatabaseError& error) {
        // Reading alone would miss the newest changes, which are in the journal.
        if (error.isDamaged || !Files::Read(JournalOf(State().file)).value_or("").empty()) throw;
        std::error_code ignored;
        // A failed size query gives the largest possible number, so the file is still read and its
        // trouble reported. A missing or empty file holds nothing to lose, and the game starts
        // without settings.
        if (Files::Exists(State().file) && file_size(State().file, ignored) > 0) Load(Access::ReadOnly);
    }
}

std::string StartAfresh() {
    Store& store = State();
    // Rows may have been read before the damage showed, and they must not mix with the fresh
    // start.
    store.entries.clear();
    const auto aside = Files::SetAside(store.file);
    if (!aside) {
        throw StartupError(
            fmt::format("{} is damaged and cannot be moved. Move it away and start again.", store.file.string()));
    }
    // The journal belongs to the damaged file, so it is moved away with it.
    if (Files::Exists(JournalOf(store.file))) Files::SetAside(JournalOf(store.file));
    return fmt::format("Your saved progress was damaged, so the game starts afresh.\nThe damaged file is kept as {}",
                       aside->string());
}

void Commit() {
    Store& store = State();
    // Cleared before the attempt, so that after a failure the next try waits out the delay again,
    // unless Save is called, instead of coming on every frame.
    store.secondsWaited = 0;
    store.saveRequested = false;
    if (store.changes.empty() || store.file.empty()) return;
    try {
        // There is no open database after a read-only load, a fresh start or a failed commit.
        if (!store.database) store.database.emplace(store.file, Access::ReadWrite);
        store.database->Commit(store.changes);
    } catch (const DatabaseError& error) {
        // Closing the connection rolls back an unfinished transaction. The changes stay listed for
        // the next try.
        store.database.reset();
        if (!std::exchange(store.isFailing, true)) {
            Log::Warning("Could not save to {} ({}); the game will keep trying", store.file.string(), error.what());
        }
        return;
    }
    for (const SettingChange& change : store.changes) store.entries.find(change.key)->second.isChanged = false;
    store.changes.clear();
    if (std::exchange(store.isFailing, false)) Log::Info("Saving works again");
}

} // namespace

bool Settings::HasKey(std::string_view key) {
    return State().entries.contains(key) && !Find<std::monostate>(key);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return std::string(ViewString(key, fallback));
}

std::string_view Settings::ViewString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void Settings::SetInt(std::string_view key, int value) {
    SetNumber(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    SetNumber(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    const std::string* held = Find<std::string>(key);
    if (!held) {
        Change(key).emplace<std::string>(value);
    } else if (*held != value) {
        std::get<std::string>(Change(key)).assign(value);
    }
}

void Settings::DeleteKey(std::string_view key) {
    // The entry stays in the map with an empty value, which the commit turns into a DELETE.
    if (HasKey(key)) Change(key) = std::monostate{};
}

void Settings::DeleteAll() {
    // DeleteKey only empties values and erases no entry, so the loop's iterators stay valid.
    for (const auto& [key, entry] : State().entries) DeleteKey(key);
}

void Settings::Save() {
    State().saveRequested = true;
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : State().entries) {
        if (HasKey(key)) keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

std::string Settings::Open(const std::filesystem::path& file) {
    // Resets the rest as well, so changes and failure marks of an earlier store do not carry over.
    State() = {.file = file};
    try {
        LoadFromAnyDisk();
        return {};
    } catch (const DatabaseError& error) {
        if (error.isDamaged) return StartAfresh();
        throw StartupError(
            fmt::format("Cannot read {} ({}). Check its permissions and the disk.", file.string(), error.what()));
    }
}

void Settings::Advance(float realSeconds) {
    // The wait runs from the first unsaved change and later ones do not restart it, so steady
    // writing cannot put off the commit.
    if (!State().changes.empty()) State().secondsWaited += realSeconds;
}

void Settings::CommitIfDue() {
    if (State().saveRequested || State().secondsWaited >= CommitDelaySeconds) Commit();
}

void Settings::Close() {
    // Must come before the state is cleared, since `changes` points into `entries`. No retry
    // follows this one.
    Commit();
    State() = {};
}

} // namespace tobbin
