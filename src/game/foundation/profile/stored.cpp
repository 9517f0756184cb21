/*
 * Reads and writes persistent values through Settings and PlayerData. The operators of Property
 * end in Get and Set, and those of Stored and Protected pick the store call for their type at
 * compile time, then save at once after a write if asked. StoredScore and FirstUse are built on
 * these two. StoredPerVersion makes its key anew on every call and goes to Settings directly.
 */
#include "game/foundation/profile/stored.h"

#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/rating/qv_ratings_manager.h"
#include "platform/settings.h"

#include <string>
#include <type_traits>

namespace tobbin {
namespace {

void SaveIfAsked(Saves saves) {
    if (saves == Saves::AtOnce) Settings::Save();
}

std::optional<std::string> KeyForThisVersion(std::string_view prefix) {
    const auto version = QVRatingsManager::Manager().GetVersion();
    if (!version) return std::nullopt;
    return std::string(prefix) + *version;
}

} // namespace

template <class T>
T Stored<T>::Get() const {
    if constexpr (std::is_same_v<T, float>) {
        return Settings::GetFloat(m_key, m_fallback);
    } else {
        return Settings::GetInt(m_key, m_fallback);
    }
}

template <class T>
void Stored<T>::Set(T value) {
    if constexpr (std::is_same_v<T, float>) {
        Settings::SetFloat(m_key, value);
    } else {
        Settings::SetInt(m_key, value);
    }
    SaveIfAsked(m_saves);
}

// The template bodies are visible only in this source, so a further value type needs its own line
// here.
template class Stored<int>;
template class Stored<float>;

template <class T>
T Protected<T>::Get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return PlayerData::GetBoolSecure(m_key, m_fallback);
    } else {
        return PlayerData::GetIntSecure(m_key, m_fallback);
    }
}

template <class T>
void Protected<T>::Set(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        PlayerData::SetBoolSecure(m_key, value);
    } else {
        PlayerData::SetIntSecure(m_key, value);
    }
    SaveIfAsked(m_saves);
}

template class Protected<int>;
template class Protected<bool>;

void StoredScore::Set(float value) {
    // The fraction is lost at each write: adding 0.5 to a stored 3 leaves 3.
    m_whole = SaturateToInt(value);
}

void FirstUse::Set(bool used) {
    // Lowering is ignored, and a flag already raised returns before the counter is touched.
    if (!used || m_flag) return;
    *m_counter += 1;
    m_flag = true;
}

int StoredPerVersion::Get() const {
    const auto key = KeyForThisVersion(m_keyPrefix);
    return key ? Settings::GetInt(*key) : 1;
}

void StoredPerVersion::Set(int value) {
    if (const auto key = KeyForThisVersion(m_keyPrefix)) Settings::SetInt(*key, value);
}

} // namespace tobbin
