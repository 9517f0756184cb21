/*
 * Checks how the player's profile is kept in the settings store: key names, defaults, conversions,
 * protected values and the wrappers around single settings. Cases write through one layer and read
 * through the other, since agreement within PlayerData alone would hide a changed key or format.
 * PlayerData also caches values in static state, so the fixture clears that cache at the start and
 * whenever it imitates a new launch.
 */
#include "game/foundation/player_data.h"

#include "game/foundation/library/qv_player_prefs.h"
#include "game/foundation/library/qv_shared_scripts.h"
#include "game/foundation/qv_utility.h"
#include "platform/clock.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using namespace QVUtils::QVPlayerPrefs;

class Profile : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerData::ForgetCachedValues();
    }

    // Restarts the platform on the same data folder, so only what reached the disk survives. The
    // cache has to be dropped too, or old values would be read from memory.
    void Relaunch() {
        Platform::Stop();
        Platform::Start({.dataFolder = Folder() / "data", .readUserConfig = false});
        PlayerData::ForgetCachedValues();
    }
};

TEST_F(Profile, TheScramblerGivesTheTextsThatSavedGamesHold) {
    // The expected texts are written out and not computed, because a changed scrambler would no
    // longer find the keys of existing profiles.
    const std::pair<const char*, const char*> cases[] = {
        {"GemValue", "gnXgHnbv"}, {"CompTut", "wrqDnUu"}, {"250", "731"}, {"-7", "9."}, {"\t~", "~!"}, {"", ""}};
    for (const auto& [plain, scrambled] : cases) EXPECT_EQ(QVUtility::ScrambleStringFlip(plain), scrambled);
}

TEST_F(Profile, StartsWithItsDefaultsAndKeepsChangesUnderItsKeys) {
    EXPECT_EQ(PlayerData::Coins, 200);
    EXPECT_EQ(PlayerData::Helmet, 6);
    EXPECT_EQ(PlayerData::Sensitivity, 0.5f);
    EXPECT_TRUE(PlayerData::ShowingNewMissionTag);

    PlayerData::Coins -= 250;
    PlayerData::Gems += 250;
    ++PlayerData::TimesDied;
    // The index counts from zero while the key counts from one, so 16 is stored as "Char17Runs".
    // An index past the end gives null, so callers must check before dereferencing.
    ++*PlayerData::TimesRanChar(16);
    PlayerData::CompletedTutorial = true;
    Relaunch();

    EXPECT_EQ(Settings::GetInt("Coins"), -50);
    // A protected number is stored twice: plainly under the scrambled key, and scrambled under the
    // plain key. Here 250 is paired with "731".
    EXPECT_EQ(Settings::GetInt("gnXgHnbv"), 250);
    EXPECT_EQ(Settings::GetString("GemValue"), "731");
    EXPECT_EQ(Settings::GetInt("Times Died"), 1);
    EXPECT_EQ(Settings::GetInt("Char17Runs"), 1);
    EXPECT_EQ(Settings::GetInt("wrqDnUu"), 1);
    // A protected flag has only the entry under its scrambled key, with no second copy.
    EXPECT_FALSE(Settings::HasKey("CompTut"));
    EXPECT_EQ(PlayerData::TimesRanChar(17), nullptr);
}

TEST_F(Profile, AnEditedProtectedValueReadsAsItsDefaultAndIsNotRepaired) {
    PlayerData::Gems = 250;
    // Changes one half of the pair. The halves no longer agree, so the read gives the caller's
    // default, 5, and leaves the store as it is.
    Settings::SetInt("gnXgHnbv", 999);
    EXPECT_EQ(PlayerData::GetIntSecure("GemValue", 5), 5);
    EXPECT_EQ(Settings::GetInt("gnXgHnbv"), 999);

    // A stored zero is a real value and must not be taken for a missing one. Only after its text
    // is changed to "731" does the default return.
    PlayerData::Gems = 0;
    EXPECT_EQ(PlayerData::GetIntSecure("GemValue", 5), 0);
    Settings::SetString("GemValue", "731");
    EXPECT_EQ(PlayerData::GetIntSecure("GemValue", 5), 5);

    // Only 1 counts as true. Any default is ignored once the key exists, so 2 reads as false.
    Settings::SetInt("wrqDnUu", 2);
    EXPECT_FALSE(PlayerData::GetBoolSecure("CompTut", true));
}

TEST_F(Profile, ScoresAreCutTowardZeroAndSaturate) {
    // Casting a float beyond the range of int is undefined in C++, so large scores must be clamped
    // first and NaN turned into 0. The fallback 77 would reveal a score that was not stored.
    const std::pair<float, int> cases[] = {{12.9f, 12}, {-3.7f, -3}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}};
    for (const auto& [score, stored] : cases) {
        PlayerData::BestScore = score;
        EXPECT_EQ(Settings::GetInt("BestScore", 77), stored);
    }
}

TEST_F(Profile, EachKindCountsAsFirstUsedOnceInAProfilesLife) {
    PlayerData::HelmetUsed = true;
    PlayerData::HelmetUsed = false;
    Relaunch();
    // The helmet was already counted before the relaunch, so setting it again adds nothing. The
    // super boost makes two, and setting a flag to false counts for nothing.
    PlayerData::HelmetUsed = true;
    PlayerData::SuperBoostUsed = true;
    PlayerData::DeathRocketUsed = false;
    EXPECT_TRUE(PlayerData::HelmetUsed);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed, 2);
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed, 0);
}

TEST_F(Profile, ASelectionIsReadFromTheStoreOnce) {
    Settings::SetInt("CharacterSelected", 3);
    EXPECT_EQ(PlayerData::CharacterSelected, 3);
    Settings::SetInt("CharacterSelected", 4);
    EXPECT_EQ(PlayerData::CharacterSelected, 3);
}

TEST_F(Profile, TheMonthlyPopupReadsAsShownAndCountsOneOpening) {
    EXPECT_EQ(PlayerData::ShownMonthlyPopup, 1);
    // The write has no effect on what is read, and the two reads with it leave one opening counted
    // and no other key.
    PlayerData::ShownMonthlyPopup = 0;
    EXPECT_EQ(PlayerData::ShownMonthlyPopup, 1);
    EXPECT_EQ(Settings::Keys(), std::vector<std::string>{"TimesOpened"});
    EXPECT_EQ(Settings::GetInt("TimesOpened"), 1);
}

TEST_F(Profile, TimedOffersComeDueOnlyAfterTheirWait) {
    Clock::Simulate(DateTime::From(2026, 3, 2));
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
    // The first call answers yes and starts the wait itself, so asking is not free of effects.
    EXPECT_FALSE(PlayerData::TimeForFriendUpdate());
    PlayerData::GemVideoWatched();
    // The trailing space belongs to the key. The value is midnight UTC of the simulated day in
    // Unix seconds.
    EXPECT_EQ(Settings::GetInt("TimeClickedVideo "), 1772409600);

    Clock::Advance(TimeSpan::FromDays(1));
    // Exactly one day is still too early for the video; it takes one second more.
    EXPECT_FALSE(PlayerData::CanShowGemVideo());
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(PlayerData::CanShowGemVideo());
    EXPECT_TRUE(PlayerData::TimeForFriendUpdate());
}

TEST_F(Profile, ATypedWrapperStoresASetThatIsItsFirstAccess) {
    EXPECT_EQ(QVPrefInt("level", 5).Value(), 5);
    EXPECT_FALSE(Settings::HasKey("level"));

    Settings::SetInt("level", 7);
    // A new wrapper whose first use is a write must store 9, and not load the 7 and keep it.
    QVPrefInt("level", 5).SetValue(9);
    EXPECT_EQ(Settings::GetInt("level"), 9);
    EXPECT_FALSE(QVPrefBool("level", true).Value());
}

struct Pet {
    std::string name;
    int legs = 4;

    // The deduced self lets the same list of fields serve const records being written and mutable
    // ones being read.
    static void VisitFields(auto& self, auto visit) {
        visit("name", self.name);
        visit("legs", self.legs);
    }
};

TEST_F(Profile, RecordsAndListsAreKeptAsJsonAndSurviveBadText) {
    // Valid JSON, but a list where a record is expected, so the default is used.
    Settings::SetString("pet", "[1]");
    QVPrefCClean<Pet> pet("pet", std::make_shared<Pet>(Pet{"Rex"}));
    EXPECT_EQ(pet.Value()->name, "Rex");
    // Setting the object already held writes nothing, and the bad text stays until a different
    // object is set.
    pet.SetValue(pet.Value());
    EXPECT_EQ(Settings::GetString("pet"), "[1]");
    pet.SetValue(std::make_shared<Pet>(Pet{"Polly", 2}));
    EXPECT_EQ(Settings::GetString("pet"), R"({"name":"Polly","legs":2})");
    EXPECT_EQ(QVPrefCDirty<Pet>("pet", nullptr).Value()->legs, 2);

    // With true the list is saved at each change; the one made with false below changes only in
    // memory.
    QVPrefListDirty<int> list("list", true);
    list.Value()->AddRange({1, 2, 3});
    list.Value()->Remove(2);
    EXPECT_EQ(Settings::GetString("list"), "[1,3]");
    QVPrefListClean<int>("list", false).Value()->Add(4);
    EXPECT_EQ(Settings::GetString("list"), "[1,3]");
}

TEST_F(Profile, TheOlderWrapperHonoursDefaultsAndSpotsEdits) {
    using QVSharedScripts::Prefs;
    EXPECT_EQ(Prefs::GetString("name", "nobody"), "nobody");
    // An empty text is a stored value, so the default does not apply.
    Prefs::SetString("name", "");
    EXPECT_EQ(Prefs::GetString("name", "nobody"), "");
    Settings::SetString(QVUtility::ScrambleStringFlip("name"), "edited");
    EXPECT_EQ(Prefs::GetString("name", "nobody"), "nobody");

    Prefs::SaveIntArray("list", std::array{1, -2, 3});
    EXPECT_EQ(Settings::GetString("list"), "1,-2,3,");
    EXPECT_EQ(Prefs::LoadIntArray("list"), (std::vector{1, -2, 3}));
}

} // namespace
} // namespace tobbin
