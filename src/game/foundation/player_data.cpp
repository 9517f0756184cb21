/*
 * Implements the parts of the profile that need more than a plain stored value: protected ints and
 * flags, timers, friends' run counts and the lookup of character counters. A protected int takes
 * two entries, the number under a scrambled key and its fingerprint under the plain key. Timers
 * store the Unix second of the last event and compare it with the clock at each question.
 */
#include "game/foundation/player_data.h"

#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <string>

namespace tobbin {
namespace {

// Two of these keys end in a blank.
constexpr std::string_view GemVideoTimeKey = "TimeClickedVideo ";
constexpr std::string_view FriendCheckTimeKey = "TimeUpdatedFriends ";
constexpr std::string_view FriendCheckWaitKey = "TimeBeforeNextFriendCheck";

constexpr int SecondsBetweenGemVideos = 24 * 60 * 60;

/// Good until the next call. One buffer serves them all, since a run reads protected values every frame.
std::string_view ScrambledKey(std::string_view key) {
    static std::string buffer;
    QVUtility::ScrambleStringFlip(key, buffer);
    return buffer;
}

/// Always short enough to stay off the heap.
std::string Fingerprint(int value) {
    return QVUtility::ScrambleStringFlip(std::to_string(value));
}

int UnixNow() {
    return SaturateToInt(Clock::UtcNow().ToUnixSeconds());
}

std::int64_t SecondsSince(std::string_view timeKey) {
    // Subtracts in 64 bits because a negative stored time could overflow an int: 1,700,000,000
    // minus -2,000,000,000 is 3,700,000,000. If the clock is set back, the result is negative and
    // the timers simply are not due.
    return std::int64_t{UnixNow()} - Settings::GetInt(timeKey);
}

std::string FriendKey(std::string_view id) {
    return "FacebookFriend" + std::string(id);
}

} // namespace

void PlayerData::SaveAll() {
    Settings::Save();
}

int PlayerData::GetIntSecure(std::string_view key, int fallback) {
    const int value = Settings::GetInt(ScrambledKey(key));
    // If 250 was saved and the number is changed to 999, the fingerprint still belongs to 250, so
    // the fallback is returned.
    return Settings::ViewString(key) == Fingerprint(value) ? value : fallback;
}

void PlayerData::SetIntSecure(std::string_view key, int value) {
    Settings::SetInt(ScrambledKey(key), value);
    Settings::SetString(key, Fingerprint(value));
}

bool PlayerData::GetBoolSecure(std::string_view key, bool fallback) {
    // Flags have no fingerprint. The fallback counts only when the entry is missing, and any
    // stored number but 1 reads as false.
    return Settings::GetInt(ScrambledKey(key), fallback ? 1 : 0) == 1;
}

void PlayerData::SetBoolSecure(std::string_view key, bool flag) {
    Settings::SetInt(ScrambledKey(key), flag ? 1 : 0);
}

bool PlayerData::CanShowGemVideo() {
    // The day must be exceeded: 86,400 seconds is still too early, 86,401 is enough.
    return SecondsSince(GemVideoTimeKey) > SecondsBetweenGemVideos;
}

void PlayerData::GemVideoWatched() {
    Settings::SetInt(GemVideoTimeKey, UnixNow());
}

bool PlayerData::TimeForFriendUpdate() {
    if (SecondsSince(FriendCheckTimeKey) <= Settings::GetInt(FriendCheckWaitKey, MinTimeBeforeFriendCheck))
        return false;
    // A true answer restarts the timer and draws a new wait, so ask only when the check will
    // really be made. Until the first draw the wait is 10 seconds.
    Settings::SetInt(FriendCheckTimeKey, UnixNow());
    Settings::SetInt(FriendCheckWaitKey, Random::Range(MinTimeBeforeFriendCheck, MaxTimeBeforeFriendCheck));
    return true;
}

int PlayerData::LoadFacebookFriendRuns(std::string_view id) {
    return Settings::GetInt(FriendKey(id));
}

void PlayerData::SaveFacebookFriendRuns(std::string_view id, int amount) {
    Settings::SetInt(FriendKey(id), amount);
}

Stored<int>* PlayerData::TimesRanChar(int characterId) {
    static constexpr std::array counters{
        &TimesRanChar1,  &TimesRanChar2,  &TimesRanChar3,  &TimesRanChar4,  &TimesRanChar5,  &TimesRanChar6,
        &TimesRanChar7,  &TimesRanChar8,  &TimesRanChar9,  &TimesRanChar10, &TimesRanChar11, &TimesRanChar12,
        &TimesRanChar13, &TimesRanChar14, &TimesRanChar15, &TimesRanChar16, &TimesRanChar17,
    };
    // Id 0 gives TimesRanChar1 and id 16 gives TimesRanChar17, while -1 and 17 give null. New
    // counters belong at the end of the table, or existing ids would shift to other counts.
    return characterId >= 0 && characterId < std::ssize(counters) ? counters[characterId] : nullptr;
}

// Lists every Cached member of the class; one added later must be added here too, or it would keep
// its old value after the store is swapped.
void PlayerData::ForgetCachedValues() {
    CompletedTutorial.Forget();
    CharacterSelected.Forget();
    CharacterCostumeSelected.Forget();
    BikeSelected.Forget();
    GliderSelected.Forget();
}

} // namespace tobbin
