#pragma once

#include "game/foundation/qv_debug.h"
#include "game/foundation/qv_utility.h"
#include "platform/date_time.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The older generation of the settings, utility and logging classes.
namespace tobbin::QVSharedScripts {

/// The settings store, with ints, flags, texts and dates protected as the profile's are. Floats and arrays are plain.
class Prefs {
public:
    /// Calls of SetInt, SetBool, SetFloat and SetString since the last Save.
    static inline int m_KeysSaved = 0;

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0) { return GetIntSecure(key, fallback); }
    static bool GetBool(std::string_view key, bool fallback = false) { return GetBoolSecure(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetIntSecure(std::string_view key, int value);
    static void SetBoolSecure(std::string_view key, bool value);
    static void SetStringSecure(std::string_view key, std::string_view value);
    static void SetDateTimeSecure(std::string_view key, DateTime value);
    static int GetIntSecure(std::string_view key, int fallback = 0);
    static bool GetBoolSecure(std::string_view key, bool fallback = false);
    static std::string GetStringSecure(std::string_view key, std::string_view fallback = {});
    static DateTime GetDateTimeSecure(std::string_view key, DateTime fallback = {});

    static void SaveIntArray(std::string_view key, std::span<const int> values);

    /// Throws std::invalid_argument for an item that is no int.
    static std::vector<int> LoadIntArray(std::string_view key);
};

/// QVUtility, but for these.
class Utility : public QVUtility {
public:
    static void TweenPositionEaseInOut(Ref<Object>, float, Vec3) {}
    static void TweenScaleEaseInOut(Ref<Object>, float, Vec3) {}
    static constexpr bool IsIOSDeviceLowEnd() { return false; }

    /// Form-encodes everything between the slashes, after a leading "http://".
    static std::string URLEscape(std::string_view url);
};

/// QVDebug, but plain lines are dropped.
class QVDebug : public tobbin::QVDebug {
public:
    static void Log(std::string_view) {}
};

} // namespace tobbin::QVSharedScripts
