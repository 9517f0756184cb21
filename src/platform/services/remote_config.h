#pragma once

#include "platform/date_time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobbin {

/// The game's tuning: built-in defaults, under the values of a flat JSON object that the configuration points to.
class RemoteConfig {
public:
    enum class FetchStatus { None, Pending, Success, Failure };

    /// Every value is held as text, numbers too: {"ChestSkipCost", "40"}.
    using Values = std::vector<std::pair<std::string, std::string>>;

    static void SetDefaults(const Values& defaults);

    /// Answers on a later frame. With no source configured it succeeds with no values.
    static void Fetch(std::function<void(FetchStatus)> onDone = {});
    static FetchStatus LastFetchStatus();
    static DateTime LastFetchTime();

    /// Puts the last values fetched in force; false when there are no new ones.
    static bool Activate();

    // A fetched value that is not of the kind asked for gives way to the default. An unknown key is 0 or empty.
    static std::int64_t GetLong(std::string_view key);
    static int GetInt(std::string_view key);
    static double GetDouble(std::string_view key);
    static bool GetBool(std::string_view key);
    static std::string GetString(std::string_view key);

    /// For tools and tests: every later fetch also brings this value.
    static void Override(std::string key, std::string value);

private:
    friend class Platform;

    static void Poll();
    static void Reset();
};

} // namespace tobbin
