#pragma once

#include "engine/prelude.h"
#include "game/progression/chests/chest.h"
#include "platform/clock.h"

namespace tobbin {

class MenuChests;

/// Holds up to four chests, runs the unlock timer of the first, and blocks free chests after too many videos.
class ChestManager : public Component {
public:
    static constexpr int MaxChests = 4;
    /// What AddChest takes and the store holds. 0 is an empty slot.
    static constexpr int FreeCode = 1, StandardCode = 2, PremiumCode = 3, TutorialCode = 4;

    static inline Ref<ChestManager> instance;

    /// Queues a chest and saves; a fifth is dropped.
    void AddChest(int code);
    /// Takes the first chest out of the queue, with its timer, and saves. The chests window that opens it redraws
    /// its slots when the opening closes.
    void RemoveFirstChest();
    /// Null when the queue is empty.
    Ref<Chest> FirstInQueue() const { return curChests.empty() ? nullptr : curChests.front(); }
    /// Makes the first in the queue the unlocking chest, or the opening one if it has no time to wait.
    void PickNextChest();
    void CheckChestCounts();

    /// Starts the timer of the unlocking chest.
    void SelectedChestToOpen();
    void CheckIfCanOpen();
    void SetThisChestToOpen(Ref<Chest> chest) { CurrentOpeningChest = chest; }
    void OpenCurrentChest();

    void StartFreeChestBlock();

    void LoadChests();
    void SaveChests();

    Ref<MenuChests> ChestUI;
    std::vector<Ref<Chest>> curChests;
    Ref<Chest> CurrentOpeningChest;   ///< The one that will be opened next.
    Ref<Chest> CurrentUnlockingChest; ///< The one that the timer is for.
    DateTime thisEndTime;
    TimeSpan TimeRemaining;
    DateTime nextFreeChestEndTime;
    TimeSpan nextFreeChestTimeRemaining;
    bool isOpening = false; ///< The timer has been started.
    bool readyToOpen = false;
    bool freeBlock = false;
    int FreeChestsOpened = 0; ///< Since the last block or launch.
    int FirstChest = 0;       ///< Mirrors the setting "TutChest".
    int OpenedFirstChest = 0; ///< Mirrors the setting of that name.
    Ref<Object> TutorialPanel;
    Ref<Chest> FreeChest, StandardChest, PremiumChest, TutorialChest, RateMeChest;
    int StandardChestCount = 0;
    int UltimateChestCount = 0;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveChests(); }

private:
    Ref<Chest> ChestOfCode(int code) const;
    int CodeOf(Ref<Chest> chest) const;
    void CheckFreeChestBlock();
    /// AddChest without the save: an earned chest twinkles, and the screen is told. False when the queue is full.
    bool QueueChest(int code);
    void QueueChanged();
};

} // namespace tobbin
