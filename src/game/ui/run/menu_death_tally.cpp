/*
 * Runs the timed parts of the death screen: counting score, distance and coins up one after
 * another, sliding the panels away, and adding the run's enemies to the lifetime bar. The counts
 * are coroutines that wait on one another, with their handles kept in `m_tallies` so that
 * StopTally can end them. ProcessNewEnemyHits sets a target and a flag, and UpdateEnemyFill then
 * moves the bar a little each frame. The order in which totals are read matters, because run data
 * can be cleared or changed while a routine waits.
 */
#include "game/ui/run/menu_death.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "game/progression/chests/chest_manager.h"
#include "game/ui/menu_tutorial.h"
#include "platform/settings.h"

// Counting the run up.
namespace tobbin {
namespace {

constexpr int EnemiesPerChest = 50;

// Integer division drops the remainder: 137 / 50 * 50 gives 100. It reads the live total, so calls
// before and after the run's hits are added can differ.
int EnemyBlockStart() {
    return PlayerData::TotalChavsHit / EnemiesPerChest * EnemiesPerChest;
}

void RestartTallySound() {
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
}

void SlideToHeight(Object& panel, float height, float seconds) {
    // Sets x to 0 and keeps z, so the panel must be one that is centred in its parent.
    QVUtility::TweenPositionEaseInOut(panel, seconds, {0, height, panel.LocalPosition().z});
}

} // namespace

// A run whose count has finished shows its totals at once. Otherwise both labels start from zero,
// which also serves runs with no score or coins, for which CountUp writes nothing.
Routine MenuDeath::AnimatedShow() {
    const bool seen = GameData::HasSeenDeathScreenThisRun;
    ScoreValue->SetText(FormatN0(seen ? GameData::ScoreThisRun : 0));
    CoinsValue->SetText(FormatN0(seen ? GameData::CoinsCollectedOnRun : 0));
    if (!seen) co_await TallyScores();
}

Routine MenuDeath::TallyScores() {
    constexpr float EntranceSeconds = 0.4f, FanfareSeconds = 0.6f;
    co_await Seconds(EntranceSeconds);

    // Read once: going home clears them while the count goes on.
    const int distance = GameData::DistanceThisRun, coins = GameData::CoinsCollectedOnRun;
    const bool newBest = GameData::HitHighscore;

    co_await CountUp(ScoreValue, SaturateToInt(GameData::ScoreThisRun), 1);
    if (newBest) {
        GameAudioController::PlayHighScore();
        // Adds up only frames that are not paused, so a pause lengthens the wait instead of using
        // it up.
        for (float waited = 0; waited < FanfareSeconds;) {
            co_await NextFrame();
            if (GameData::GameState != GameState::Pause) waited += Time::Delta();
        }
    } else {
        GameAudioController::PlayScoreTallyEnd();
    }
    co_await CountUp({}, distance); // The distance is heard, not seen: the card has no row for it.
    GameAudioController::PlayScoreTallyEnd();
    co_await CountUp(CoinsValue, coins);
    GameAudioController::PlayScoreTallyEnd();
    // Set only after the last count. A tally stopped midway leaves it false, and the next showing
    // counts from zero again.
    GameData::HasSeenDeathScreenThisRun = true;
}

/// Takes two thirds of a second whatever the total, or less at one a frame. The last `snapWithin` are skipped.
/// With no label the count is only heard.
Routine MenuDeath::CountUp(Ref<ui::Text> label, int total, int snapWithin) {
    constexpr double TotalsPerSecond = 1.5;
    RestartTallySound();
    for (int shown = 0; shown < total;) {
        // At 60 frames a second a total of 6000 moves by 150 a frame and takes 40 frames. A total
        // of 12 would move by 0.3, so the lower bound of 1 keeps it going and it takes 12 frames.
        // The upper bound keeps `shown` from passing the total.
        shown += std::clamp(SaturateToInt(total * TotalsPerSecond * Time::Delta()), 1, total - shown);
        if (total - shown <= snapWithin) shown = total;
        if (label) label->SetText(FormatN0(shown));
        co_await NextFrame();
    }
    GameAudioController::StopScoreTally();
}

void MenuDeath::StopTally() {
    // Found out before the list is emptied. A stopped routine never reaches its own
    // StopScoreTally, so the sound has to be ended here.
    const bool wasCounting = std::ranges::any_of(m_tallies, [](const RoutineHandle& tally) { return !!tally; });
    for (const RoutineHandle& tally : std::exchange(m_tallies, {})) {
        if (tally) StopRoutine(tally);
    }
    if (wasCounting) GameAudioController::StopScoreTally();
}

// `finishAction` must hold a callable, as calling an empty std::function throws. It is taken by
// value so that it outlives the wait.
Routine MenuDeath::AnimatedHide(std::function<void()> finishAction) {
    constexpr float SlideSeconds = 0.4f, Main_Panel_Y_Offset = 30, Button_Panel_Y_Offset = -30;
    SlideToHeight(*MainPanelParent, Main_Panel_Y_Offset, SlideSeconds);
    SlideToHeight(*ButtonPanel, Button_Panel_Y_Offset, SlideSeconds);
    co_await Seconds(SlideSeconds);
    finishAction();
}

// Start it once per run, since it adds ChavsHit without clearing it.
Routine MenuDeath::ProcessNewEnemyHits() {
    SetShown(EnemyTaskCompleteAnimator, true);
    EnemyTaskCompleteAnimator->Play("New State");
    m_enemiesTarget = 0;
    EnemiesFill->SetFillAmount(0);
    co_await NextFrame();

    // Taken before the hits are added, to tell whether this run crosses into a new block. With 48
    // enemies before and 5 now, the start is 0 and the total 53, so a chest is due and the label
    // reads 53/100.
    const int blockStart = EnemyBlockStart();
    PlayerData::TotalChavsHit += GameData::ChavsHit;
    const int total = PlayerData::TotalChavsHit;
    m_enemiesTarget = static_cast<float>(total - blockStart);
    minEnemies->SetText(std::to_string(EnemyBlockStart()));
    enemiesHit->SetText(fmt::format("{}/{}", total, EnemyBlockStart() + EnemiesPerChest));
    if (total >= blockStart + EnemiesPerChest) GiveEnemyChest();

    m_fillingEnemies = true;
    ChestManager::instance->OpenedFirstChest = tobbin::Settings::GetInt("OpenedFirstChest");
    LayOutAfterEnemies();
}

// The first chest is the tutorial one, with its panel; the saved TutChest value makes later ones
// standard.
void MenuDeath::GiveEnemyChest() {
    EnemyTaskCompleteAnimator->Play("EnemiesReward");
    ChestManager& chests = *ChestManager::instance;
    chests.FirstChest = tobbin::Settings::GetInt("TutChest");
    if (chests.FirstChest) return chests.AddChest(ChestManager::StandardCode);

    chests.AddChest(ChestManager::TutorialCode);
    ShowIfPresent(chests.TutorialPanel, true);
    chests.FirstChest = 1;
    tobbin::Settings::SetInt("TutChest", 1);
}

void MenuDeath::LayOutAfterEnemies() {
    const MenuTutorial tutorial = MenuTutorial::Current();
    const bool beforeHouse = tutorial.deaths < tutorial.houseDeath;
    const bool atHouse = tutorial.deaths == tutorial.houseDeath;
    // The three cases exclude one another. With the house at death 2 and the chest at death 3,
    // death 1 hides the home button, death 2 hides play, and death 3 shows both with the chests
    // button.
    const bool atChest = !beforeHouse && !atHouse && tutorial.deaths == tutorial.chestDeath;
    if (tutorial.variant != MenuTutorial::HouseFirst || !(beforeHouse || atHouse || atChest)) return;

    SetShown(PlayButton, !atHouse);
    SetShown(HomeButton, !beforeHouse);
    SetRunButtonsUsable(!atChest);
    // Follows SetRunButtonsUsable so that home can be pressed even at the chest's death.
    HomeButton->SetInteractable(true);
    SetCharacterButtonsUsable(false);
    DeathMask->SetActive(atHouse);
    if (beforeHouse) {
        tobbin::Settings::SetInt("FirstDeath", 1);
    } else {
        SetShown(ChestsButton, atChest);
    }
}

void MenuDeath::UpdateEnemyFill() {
    constexpr float GapClosedEachFrame = 0.05f;
    if (!m_fillingEnemies) return;
    // Eases in: towards 20 of 50, or 0.4, the bar goes to 0.02, then 0.039. With a target of zero
    // it stays empty and the filling ends at once.
    EnemiesFill->SetFillAmount(Lerp(EnemiesFill->FillAmount(), m_enemiesTarget / EnemiesPerChest, GapClosedEachFrame));
    m_fillingEnemies = EnemiesFill->FillAmount() != 0;
}

} // namespace tobbin
