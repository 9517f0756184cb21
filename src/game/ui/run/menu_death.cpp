/*
 * Presents the screen that ends a run: it books the death once, fills in the score and records,
 * decides which offers appear, and stands the run's character among the UI. Show drives nearly all
 * of it in a fixed order, first saving the finished run, then choosing offers, building the
 * models, starting the tally and applying the tutorial layout. Update keeps the currency labels
 * and the enemy bar current, while LateUpdate keeps the character moving. The screen can be shown
 * several times for one run, so one-time work hangs on flags that are cleared as they are read.
 */
#include "game/ui/run/menu_death.h"

#include "engine/animation/animation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/character_costumes.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/progression/missions/achievements.h"
#include "game/progression/missions/mission.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/menu_tutorial.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/run_model.h"
#include "platform/device.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/settings.h"

// Showing the screen.
namespace tobbin {
namespace {

/// Models that stand among the UI; the main camera does not draw it.
constexpr int StageLayer = 23;

// Tells whether the selected character has a powerup whose next level the player's tokens cover.
// The order of `tokens` must match the order of `character->powerups`, since one index reads both,
// and PowerupCount must not exceed the five entries here. Without a selected character the loop
// never starts and the answer is false.
bool CanPayAnyPowerupLevel() {
    const int tokens[] = {GameData::MagnetTokensToSpend, GameData::DoubleJumpTokensToSpend,
                          GameData::DoublerTokensToSpend, GameData::BoardTokensToSpend, GameData::BoostTokensToSpend};
    const Ref<CharacterData> character = BMXCharaceBikeManager::Instance->SelectedCharacter();
    for (int i = 0; character && i < CharacterData::PowerupCount; ++i) {
        const CharacterData::Powerups& row = character->powerups[i];
        // `currentLevel` is also the index of the next price, so the bound is tested before the
        // price is read. With three prices, level 1 looks at the second price, and level 3 has
        // nothing left to buy. Holding exactly the price is enough.
        if (row.currentLevel < std::ssize(row.Prices) && tokens[i] >= row.Prices[row.currentLevel]) return true;
    }
    return false;
}

} // namespace

void MenuDeath::OnCreate() {
    PlayButton->onClick.Add(this, &MenuDeath::PlayButtonOnClick);
    // Wrapped in a lambda because the handler takes a flag: true marks a real press of the home
    // button, which the tutorial masks do not block.
    HomeButton->onClick.Add(this, [this] { HomeButtonOnClick(true); });
    ChestsButton->onClick.Add(this, &MenuDeath::UnlockButtonOnClick);
    for (const Ref<ui::Button>& button : {BuildButton, HouseBuildingBtn, HouseBuildingBannerBttn}) {
        button->onClick.Add(this, &MenuDeath::BuildButtonOnClick);
    }
    CharacterSelectBtn->onClick.Add(this, &MenuDeath::CharactersButton_OnClick);
    Free500Coins->onClick.Add(this, &MenuDeath::FreeCoins);
    boostBttn->onClick.Add(this, &MenuDeath::BoostsBttnClicked);
}

// Runs on each showing, not just after a death. CountDeath comes first so that the run is saved
// before anything else on the screen is prepared, and ShowSummary must follow it because it starts
// the count of the same run.
void MenuDeath::Show() {
    csMossaRun& game = *csMossaRun::Instance;
    game.IsInvincible = false;
    GameData::IsScoreBoosting = false;
    GameAudioController::PlayMainMusic();
    game.ApplyInstantCameraTransform(CutsceneCameraTransform::ZT2_MAINMENU, false);
    if (game.upgradeObjectClone) SetShown(game.upgradeObjectClone, true);

    // The screen also shows again whenever another is popped off it.
    if (std::exchange(GameData::JustRun, false)) CountDeath();
    Analytics::SetCurrentScreen("Death", "MenuDeath");
    if (Device::IsOnline()) QVHouseAdManager::Instance();
    OfferPromoChest();
    ShowOffers();
    IMenu::Show();

    MakeCharacter(GameData::CharacterUsedOnRun, GameData::CharacterCostumeUsedOnRun);
    ReplaceRunModel();
    ShowSummary();
    ShowRecords();

    firstDeath = tobbin::Settings::GetInt("FirstDeath");
    ChestManager::instance->FirstChest = tobbin::Settings::GetInt("TutChest");
    ApplyTutorialLayout();
    RefreshAwards();
}

// The run model stands at the scene's origin, where the next run's track is laid: it is kept, but not drawn there.
void MenuDeath::Hide() {
    // MakeCharacter builds a new character on each showing, so this one can go. The run model
    // stays, hidden, until ReplaceRunModel destroys it. Tallies are not stopped here; StopTally
    // does that.
    tobbin::Destroy(m_idleCharacter);
    ShowIfPresent(m_PlayerObject, false);
    IMenu::Hide();
}

// The banner band and the enemy bar are updated even while the panel is hidden; the labels and
// button locks are not.
void MenuDeath::Update() {
    FitBannerBand();
    UpdateEnemyFill();
    if (!IsPanelShowing()) return;
    Coins->SetText(FormatN0(GameData::CoinsToSpend()));
    Gems->SetText(FormatN0(GameData::GemsToSpend));
    LockButtonsByDeathCount();
}

// Must run once per run, which the exchange of JustRun in Show ensures. The totals and the
// tutorial flag are changed before SaveAll so that one save holds them all.
void MenuDeath::CountDeath() {
    Analytics::LogEvent("run_finished", "run_finished", "run_finished");
    PlayerData::TimesDied += 1;
    PlayerData::TotalScore += GameData::ScoreThisRun;
    if (!PlayerData::CompletedTutorial) PlayerData::CompletedTutorial = true;
    // Clearing the flag as it is read keeps the same score from being added to the achievements
    // twice.
    if (std::exchange(GameData::ScoreChanged, false)) {
        Achievements::AddProgressToAchievements(AchievementType::ScorePoints, GameData::ScoreThisRun);
    }
    PlayerData::SaveAll();
    // DoubleCoinOnClick hides this button once the player accepts, so each new run has to bring it
    // back.
    SetShown(DoubleCoinButton, true);
}

void MenuDeath::ShowSummary() {
    MainPanel->SetActive(true);
    TopRunPanel->SetActive(false);
    HighscoresPanel->SetActive(false);
    NewBest->SetActive(GameData::HitHighscore);
    BestValue->SetText(FormatN0(GameData::BestScore));
    // Finished handles test false and are dropped, so the list does not grow with each showing,
    // yet StopTally can still reach every count that is running.
    std::erase_if(m_tallies, [](const RoutineHandle& tally) { return !tally; });
    m_tallies.push_back(StartRoutine(AnimatedShow()));
}

void MenuDeath::ShowRecords() {
    RecordScore->SetText(FormatN0(GameData::BestScore));
    RecordDistance->SetText(FormatN0(PlayerData::FurthestDistance.Get()));
    RecordCoins->SetText(FormatN0(PlayerData::MostCoins.Get()));
    CurrentMission->UpdateWithMission(Mission::InSlot(0), true);
}

void MenuDeath::ShowOffers() {
    const bool tutorialsOver = MenuTutorial::Current().IsOver();
    const TobbinRunHouses& house = *csMossaRun::Instance->houses.at(csMossaRun::Instance->houseID);
    const bool houseHasStepsLeft = house.upgradesComplete + 1 < std::ssize(house.upgrades);
    // HousePanel and CoinsPanel are exact opposites of this value. DeathCoinsPanel is decided
    // separately: it is hidden only when the tutorials are over, the house has steps left and a
    // powerup level is affordable.
    const bool offersHouse = tutorialsOver && csMossaRun::Instance->CanAffordCurrentHouse();

    HousePanel->SetActive(offersHouse);
    CoinsPanel->SetActive(!offersHouse);
    DeathCoinsPanel->SetActive(!(tutorialsOver && houseHasStepsLeft && CanPayAnyPowerupLevel()));
    Free500Coins->SetInteractable(tutorialsOver);
}

void MenuDeath::RefreshAwards() {
    constexpr int AwardsFedByRuns[] = {4, 6, 7, 9, 10, 11, 12, 13, 14, 15}; // Places in the list of awards.
    for (const int award : AwardsFedByRuns) ZTMissionManager::Manager->UpdateMission(award);
}

void MenuDeath::OfferPromoChest() {
    constexpr void (MenuDeath::*Openers[])() = {&MenuDeath::FreeChestPromo, &MenuDeath::StandardChestPromo,
                                                &MenuDeath::UltimateChestPromo};
    const int pick = RemoteConfig::GetInt("free_chest_promo");
    // Values 1 to 3 pick an opener, so 2 gives `Openers[1]`, the standard chest; anything else
    // means no offer. This test stands before the claim below so that a day without an offer does
    // not use up the claim.
    if (!MenuTutorial::Current().IsOver() || pick < 1 || pick > std::ssize(Openers)) return;
    // The chest counts as claimed as soon as the box is about to appear, not when the player
    // confirms it.
    if (std::exchange(DailyTaskManager::Manager->hasClaimedPromoChestToday, true)) return;

    MessageBox::instance->ShowMessageBox("TOBBIN LOVES YOU!", "Have a free chest!");
    tobbin::Settings::SetInt("PromoChestClaimed", 1);
    Analytics::LogEvent("promo_chest_recieved", "chest", pick);
    // The chest opens from the box's own button. OnBackButtonPressed invokes that same onClick, so
    // the back button also hands over the chest.
    MessageBox::instance->OkayBttn->Get<ui::Button>()->onClick.Add(this, Openers[pick - 1]);
}

void MenuDeath::FreeChestPromo() {
    OpenPromoChest(ChestManager::instance->FreeChest);
}

// The standard offer opens the chest that the manager holds as TutorialChest.
void MenuDeath::StandardChestPromo() {
    OpenPromoChest(ChestManager::instance->TutorialChest);
}

void MenuDeath::UltimateChestPromo() {
    OpenPromoChest(ChestManager::instance->PremiumChest);
}

void MenuDeath::OpenPromoChest(Ref<Chest> chest) {
    GameAudioController::PlayStar();
    ChestManager::instance->CurrentOpeningChest = chest;
    NMenuManager::Manager->m_ChestMenu->OpenChest(chest);
}

void MenuDeath::MakeCharacter(int id, int costume) {
    // The screen can show again without a Hide in between, so an earlier character may still be
    // standing here.
    tobbin::Destroy(m_idleCharacter);
    m_idleCharacter = Instantiate(BMXCharaceBikeManager::Instance->LoadCharacter(id), CharacterBikeHolder);
    CharacterCostumes::Wear(*m_idleCharacter, costume);
    // Set after the costume is put on, so that anything the costume adds beneath the character
    // gets the layer too.
    m_idleCharacter->SetLayerRecursively(StageLayer);
    m_idleCharacter->GetInChildren<Animation>()->Play(fmt::format("Idle_Inter{}", Random::Range(1, 5)));
}

void MenuDeath::ReplaceRunModel() {
    constexpr float Scale = 0.7f;
    tobbin::Destroy(m_PlayerObject);
    m_PlayerObject = MakeRunModel();
    m_PlayerObject->SetLocalScale(Scale);
    const Ref<HelmetControllerFootballer> footballer = m_PlayerObject->Get<HelmetControllerFootballer>();
    if (footballer && footballer->OptionalItemToDisable) Log::Debug("HAT OFF"); // The run model has hidden it.
}

// Called from LateUpdate. Once the clip started by MakeCharacter ends, it fades to a fixed idle,
// and starts that again whenever it runs out. After Hide there is no character, hence the first
// test.
void MenuDeath::KeepCharacterIdling() {
    constexpr float FadeSeconds = 0.26f;
    if (!m_idleCharacter || !m_idleCharacter->IsActiveInHierarchy()) return;
    Animation& animation = *m_idleCharacter->GetInChildren<Animation>();
    if (!animation.IsPlaying()) animation.CrossFade("Idle_Inter2", FadeSeconds);
}

} // namespace tobbin
