/*
 * Keeps a queue of up to MaxChests chests, runs the countdown of the one in front, and times a
 * block on free chests. Changes to the queue go through PickNextChest, which decides from the
 * front chest whether a countdown is needed or it can open at once. SelectedChestToOpen starts the
 * countdown, and Update checks it each frame until readyToOpen is set. Both countdowns are kept as
 * end dates, so they go on while the game is closed. LoadChests must run before anything saves, or
 * the stored queue is overwritten.
 */
#include "game/progression/chests/chest_manager.h"

#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/screens/chests/menu_chests.h"
#include "game/ui/boxes/message_box.h"
#include "platform/services/remote_config.h"
#include "platform/settings.h"

#include <algorithm>
#include <array>

namespace tobbin {
namespace {

constexpr std::array<std::string_view, ChestManager::MaxChests> SlotKeys{"firstChest", "secondChest", "thirdChest",
                                                                         "fourthChest"};

/// A date is stored as six numbers, each under a prefix and its suffix.
struct DatePart {
    const char* suffix;
    int (DateTime::*read)() const;
    int min, max;
};

constexpr std::array<DatePart, 6> DateParts{{
    {"Year", &DateTime::Year, 1, 9999},
    {"Month", &DateTime::Month, 1, 12},
    {"Day", &DateTime::Day, 1, 31},
    {"Hours", &DateTime::Hour, 0, 23},
    {"Mins", &DateTime::Minute, 0, 59},
    {"Secs", &DateTime::Second, 0, 59},
}};

void SaveDate(const std::string& prefix, DateTime date) {
    for (const DatePart& part : DateParts) Settings::SetInt(prefix + part.suffix, (date.*part.read)());
}

/// Now, unless every part is there and in range.
DateTime LoadDate(const std::string& prefix) {
    std::array<int, DateParts.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A missing part reads as -1, which is below every minimum.
        values[i] = Settings::GetInt(prefix + DateParts[i].suffix, -1);
        // A countdown with a broken end date is thus over at the first check.
        if (values[i] < DateParts[i].min || values[i] > DateParts[i].max) return Clock::Now();
    }
    return DateTime::From(values[0], values[1], values[2], values[3], values[4], values[5]);
}

TimeSpan TimeUntil(DateTime end) {
    return std::max(end - Clock::Now(), TimeSpan{});
}

} // namespace

void ChestManager::OnCreate() {
    if (instance) instance->Self().Destroy();
    instance = this;
    Self().KeepAcrossScenes();
}

void ChestManager::Start() {
    LoadChests();
}

void ChestManager::Update() {
    CheckIfCanOpen();
    CheckFreeChestBlock();
}

void ChestManager::OnAppPause(bool paused) {
    if (paused) SaveChests();
}

Ref<Chest> ChestManager::ChestOfCode(int code) const {
    switch (code) {
    case FreeCode: return FreeChest;
    case StandardCode: return StandardChest;
    case PremiumCode: return PremiumChest;
    case TutorialCode: return TutorialChest;
    default: return nullptr;
    }
}

int ChestManager::CodeOf(Ref<Chest> chest) const {
    for (int code = FreeCode; code <= TutorialCode; ++code) {
        if (ChestOfCode(code) == chest) return code;
    }
    // 0 also stands for an empty slot, which LoadChests skips.
    return 0;
}

void ChestManager::AddChest(int code) {
    if (QueueChest(code)) SaveChests();
}

bool ChestManager::QueueChest(int code) {
    if (std::ssize(curChests) >= MaxChests) return false;
    if (const Ref<Chest> chest = ChestOfCode(code)) curChests.push_back(chest);
    if (code == StandardCode || code == TutorialCode) GameAudioController::PlayStar();
    QueueChanged();
    return true;
}

void ChestManager::RemoveFirstChest() {
    if (curChests.empty()) return;
    curChests.erase(curChests.begin());
    // Cleared before PickNextChest, which leaves both flags alone for a chest with time to wait;
    // the next chest would otherwise take over the old one's readiness.
    isOpening = readyToOpen = false;
    CheckChestCounts();
    PickNextChest();
    SaveChests();
}

void ChestManager::QueueChanged() {
    CheckChestCounts();
    PickNextChest();
    if (ChestUI) ChestUI->AssignChestInfo();
}

void ChestManager::CheckChestCounts() {
    StandardChestCount = static_cast<int>(std::ranges::count(curChests, StandardChest));
    UltimateChestCount = static_cast<int>(std::ranges::count(curChests, PremiumChest));
}

void ChestManager::PickNextChest() {
    const Ref<Chest> next = FirstInQueue();
    CurrentUnlockingChest = next && next->UsesTimer() ? next : nullptr;
    if (!CurrentUnlockingChest) isOpening = readyToOpen = false;
    // A chest with time to wait stops here with its flags untouched, so adding a chest behind it
    // does not disturb a running countdown.
    if (!next || (next->UsesTimer() && next->MinutesToOpen > 0)) return;

    CurrentOpeningChest = next;
    // Only a timed chest with no minutes to wait is ready here; for free and premium ones the flag
    // becomes false.
    readyToOpen = next->UsesTimer();
}

void ChestManager::SelectedChestToOpen() {
    if (readyToOpen) return;
    if (CurrentUnlockingChest) {
        isOpening = true;
        // At 14:00 a chest of 180 minutes gets 17:00 as its end. A second call before then starts
        // the full time again.
        thisEndTime = Clock::Now().AddMinutes(CurrentUnlockingChest->MinutesToOpen);
        TimeRemaining = TimeUntil(thisEndTime);
    } else {
        readyToOpen = CurrentOpeningChest && CurrentOpeningChest->UsesTimer();
    }
    SaveChests();
}

void ChestManager::CheckIfCanOpen() {
    if (!isOpening || !CurrentUnlockingChest) return;
    TimeRemaining = TimeUntil(thisEndTime);
    // The readyToOpen test makes the save below happen once instead of on each frame.
    if (readyToOpen || TimeRemaining > TimeSpan{} || !CurrentUnlockingChest->UsesTimer()) return;
    readyToOpen = true;
    SaveChests();
}

void ChestManager::OpenCurrentChest() {
    if (CurrentOpeningChest == FirstInQueue()) {
        ChestUI->OpenFirstChest(false);
    } else {
        ChestUI->OpenChest();
    }
}

void ChestManager::StartFreeChestBlock() {
    nextFreeChestEndTime = Clock::Now().AddMinutes(RemoteConfig::GetDouble("ChestVideoDelay"));
    nextFreeChestTimeRemaining = TimeUntil(nextFreeChestEndTime);
    freeBlock = true;
    SaveChests();
}

void ChestManager::CheckFreeChestBlock() {
    if (!freeBlock) return;
    nextFreeChestTimeRemaining = TimeUntil(nextFreeChestEndTime);
    if (nextFreeChestTimeRemaining > TimeSpan{}) return;

    FreeChestsOpened = 0;
    // Cleared before the save, so that neither the reset nor the message comes again on the next
    // frame or after a restart.
    freeBlock = false;
    SaveChests();
    if (GameData::GameState != GameState::Playing && MessageBox::instance) {
        MessageBox::instance->ShowMessageBox(
            "FREE CHESTS", "Your timer on free chests have reset. Watch new videos now to get more great rewards!");
    }
}

void ChestManager::LoadChests() {
    curChests.clear();
    for (const std::string_view key : SlotKeys) {
        // Calls QueueChest and not AddChest, because a save here would overwrite the slots and
        // flags that are still to be read.
        if (const int code = Settings::GetInt(key); code != 0) QueueChest(code);
    }
    thisEndTime = LoadDate("end");
    nextFreeChestEndTime = LoadDate("freeEnd");
    // Read after the chests are queued, since queueing can change both opening flags.
    isOpening = Settings::GetInt("isOpening") != 0;
    readyToOpen = Settings::GetInt("readyToOpen") != 0;
    freeBlock = Settings::GetInt("freeBlock") != 0;
    // Fits the loaded flags to the front chest, and clears them when there is no timed chest in
    // front.
    QueueChanged();
}

void ChestManager::SaveChests() {
    for (std::size_t slot = 0; slot < SlotKeys.size(); ++slot) {
        Settings::SetInt(SlotKeys[slot], slot < curChests.size() ? CodeOf(curChests[slot]) : 0);
    }
    Settings::SetInt("isOpening", isOpening);
    Settings::SetInt("readyToOpen", readyToOpen);
    Settings::SetInt("freeBlock", freeBlock);
    // Without a countdown thisEndTime has no meaning, so the stored date is left as it is.
    if (isOpening) SaveDate("end", thisEndTime);
    SaveDate("freeEnd", nextFreeChestEndTime);
    Settings::Save();
}

} // namespace tobbin
