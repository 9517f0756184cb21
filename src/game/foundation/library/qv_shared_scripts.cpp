/*
 * Wraps the settings store in a key-value interface. Ints and flags go through PlayerData, so what
 * one side writes the other can read. Texts and dates are written here as two entries that have to
 * agree when read back, while floats and int arrays go to the store unprotected. The four general
 * setters also raise m_KeysSaved, which Save puts back to zero; a direct call of a Secure setter
 * is not counted.
 */
#include "game/foundation/library/qv_shared_scripts.h"

#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "platform/settings.h"

namespace tobbin::QVSharedScripts {

bool Prefs::HasKey(std::string_view key) {
    return Settings::HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Settings::DeleteKey(key);
}

void Prefs::DeleteAll() {
    Settings::DeleteAll();
}

void Prefs::Save() {
    m_KeysSaved = 0;
    Settings::Save();
}

void Prefs::SetInt(std::string_view key, int value) {
    ++m_KeysSaved;
    SetIntSecure(key, value);
}

void Prefs::SetBool(std::string_view key, bool value) {
    ++m_KeysSaved;
    SetBoolSecure(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    ++m_KeysSaved;
    Settings::SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    ++m_KeysSaved;
    SetStringSecure(key, value);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Settings::GetFloat(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return GetStringSecure(key, fallback);
}

void Prefs::SetIntSecure(std::string_view key, int value) {
    PlayerData::SetIntSecure(key, value);
}

void Prefs::SetBoolSecure(std::string_view key, bool value) {
    PlayerData::SetBoolSecure(key, value);
}

// Writes the plain text under the scrambled key and the scrambled text under the plain key.
// GetStringSecure compares the two, so neither may be written alone.
void Prefs::SetStringSecure(std::string_view key, std::string_view value) {
    Settings::SetString(Utility::ScrambleStringFlip(key), value);
    Settings::SetString(key, Utility::ScrambleStringFlip(value));
}

void Prefs::SetDateTimeSecure(std::string_view key, DateTime value) {
    SetStringSecure(key, value.ToText());
}

int Prefs::GetIntSecure(std::string_view key, int fallback) {
    return PlayerData::GetIntSecure(key, fallback);
}

bool Prefs::GetBoolSecure(std::string_view key, bool fallback) {
    return PlayerData::GetBoolSecure(key, fallback);
}

std::string Prefs::GetStringSecure(std::string_view key, std::string_view fallback) {
    const std::string_view value = Settings::ViewString(Utility::ScrambleStringFlip(key));
    // A change to just one entry breaks the match and yields the fallback. The presence test is
    // needed because, with nothing stored, two empty texts could pass as a match.
    const bool isIntact = Settings::HasKey(key) && Settings::ViewString(key) == Utility::ScrambleStringFlip(value);
    return std::string(isIntact ? value : fallback);
}

DateTime Prefs::GetDateTimeSecure(std::string_view key, DateTime fallback) {
    return DateTime::Parse(GetStringSecure(key)).value_or(fallback);
}

void Prefs::SaveIntArray(std::string_view key, std::span<const int> values) {
    std::string text;
    // A comma follows every number: 3, -1 and 7 become "3,-1,7,", and an empty span stores an
    // empty text.
    for (const int value : values) text += fmt::format("{},", value);
    Settings::SetString(key, text);
}

std::vector<int> Prefs::LoadIntArray(std::string_view key) {
    std::vector<int> values;
    for (const std::string& item : Split(Settings::ViewString(key), ',')) {
        // Passes over the empty piece behind the closing comma, which would otherwise fail to
        // parse and throw.
        if (item.empty()) continue;
        const auto value = ParseInt(item);
        if (!value) throw std::invalid_argument("Not an int: " + item);
        values.push_back(*value);
    }
    return values;
}

std::string Utility::URLEscape(std::string_view url) {
    constexpr std::string_view Scheme = "http://";
    const std::size_t kept = url.starts_with(Scheme) ? Scheme.size() : 0;
    return std::string(url.substr(0, kept)) + ReplaceAll(PercentEncode(url.substr(kept), "/ *"), " ", "+");
}

} // namespace tobbin::QVSharedScripts
