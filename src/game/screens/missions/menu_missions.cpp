/*
 * Runs the missions and awards screen. Show resets the panel, then either queues a bar animation
 * for the stars of finished missions or starts a scroll to an award that can be collected, and
 * refreshes the tabs and awards. While the panel shows, Update rewrites the award rows each frame
 * from ZTMissionManager, so changes to an award appear without being announced. The bar, its queue
 * and the slides come from MissionPanelMenu, for which Start registers the panel.
 */
#include "game/screens/missions/menu_missions.h"

#include "engine/animation/ease.h"
#include "engine/ui/ui.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/text/text.h"
#include "game/progression/missions/mission.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/missions/menu_timer.h"
#include "game/screens/overlays.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

int UnsettledStars() {
    int stars = 0;
    for (int slot = 0; slot < Mission::SlotCount; ++slot) {
        if (Mission::InSlot(slot).IsComplete()) stars += Mission::InSlot(slot).Stars();
    }
    return stars;
}

// An award with no tier left has no tier in progress, so the pointer is tested first.
bool IsReadyToClaim(TobbinRunMission& award) {
    return award.TierInProgress() && award.TierInProgress()->ReadyToClaim;
}

TobbinRunMission& AwardOf(Ref<ZTMissionLabel> row) {
    return ZTMissionManager::Manager->Missions.at(row->MissionNumber);
}

/// The vertical position, from 1 at the top to 0, at which a list has scrolled just far enough to show an item.
float PositionThatShows(const ui::ScrollView& list, const Component& item) {
    const Rect content = list.content->WorldRect();
    const float travel = content.Size().y - ui::RectOf(list).WorldRect().Size().y;
    // Lines up the item's lower edge with that of the view. With content 1000 high in a view of
    // 400, travel is 600, and an item whose lower edge lies 300 above the content's gives 0.5; one
    // at 900 is clamped to 1, the top. Content that fits the view has no travel to divide by and
    // also gives 1.
    return travel > 0 ? Clamp01((ui::RectOf(item).WorldRect().Min().y - content.Min().y) / travel) : 1;
}

} // namespace

void MenuMissions::Start() {
    BackButton->onClick.Add(this, &MenuMissions::BackButtonOnClick);
    Characters->onClick.Add(this, &MenuMissions::CharactersOnClick);
    Boards->onClick.Add(this, &MenuMissions::BoardsOnClick);
    AddSlidingPart(PanelObject, 1);
}

void MenuMissions::Show() {
    Awards->SetInteractable(false);
    IMenu::Show();
    ResetAnimations();
    SetBarExternal();
    StopRoutine(m_scrolling);
    // The stars and the rank are read before the tabs are refreshed and are passed by value, so
    // the bar starts from the state before that refresh.
    if (const int stars = UnsettledStars(); stars > 0) {
        QueueBarRoutine(UpdateProgressBar(stars, Mission::StarsInRank, Mission::CurrentRank));
    } else {
        m_scrolling = StartRoutine(ScrollToReadyAward());
    }
    UpdateAllMissionTabs();
    ZTMissionManager::Manager->UpdateMissions();
    RefreshAwards();
}

void MenuMissions::UpdateAllMissionTabs() {
    UpdateMissionTabA();
    UpdateMissionTabB();
    UpdateMissionTabC();
}

void MenuMissions::Update() {
    FitBannerBand();
    if (IsPanelShowing()) RefreshAwards();
}

void MenuMissions::RefreshAwards() {
    bool isAnyReady = false;
    for (const Ref<ZTMissionLabel>& row : MissionLabels) {
        TobbinRunMission& award = AwardOf(row);
        row->Self().SetActive(!award.MissionTiers.empty());
        FillAwardRow(*row, award);
        ShowTrophies(*row, award.CurrentTier);
        isAnyReady = isAnyReady || IsReadyToClaim(award);
    }
    Notification->SetActive(isAnyReady);
}

Routine MenuMissions::ScrollToReadyAward() {
    constexpr float PauseSeconds = 0.3f, ScrollSeconds = 0.5f;
    co_await Seconds(PauseSeconds);
    const auto ready = std::ranges::find_if(MissionLabels, IsReadyToClaim, AwardOf);
    if (ready == MissionLabels.end()) co_return;

    const float from = List->NormalizedPosition().y, to = PositionThatShows(*List, **ready);
    // Gives way as soon as the player drags the list, which would otherwise be pulled back each
    // frame.
    for (MenuTimer timer(ScrollSeconds); timer.Step() && !List->IsDragging();) {
        List->SetVerticalPosition(Lerp(from, to, Eased(Ease::InOut, timer.Fraction())));
        co_await NextFrame{};
    }
}

void MenuMissions::FillAwardRow(ZTMissionLabel& row, TobbinRunMission& award) const {
    const TobbinRunMission::ZTTierDetails* tier = award.TierInProgress();
    // Without a tier, or with its goal reached, the share is 1 and the bar full. Progress of 30
    // towards a goal of 120 gives 0.25 and the text 25%.
    const bool isUnderWay = tier && tier->CurrentProgession < tier->Goal;
    const float share = isUnderWay ? static_cast<float>(tier->CurrentProgession) / static_cast<float>(tier->Goal) : 1;

    row.MissionName->SetText(award.MissionName);
    row.MissionText->SetText(tier ? std::string_view(tier->MissionText)
                                  : "You've fully completed this award! Good Job!");
    row.MissionProgression->SetText(fmt::format("{}%", std::lround(Clamp01(share) * 100)));
    row.Progression->SetFillAmount(share);
    SetShown(row.Notif, IsReadyToClaim(award));
    SetShown(row.CollectBtn, IsReadyToClaim(award));
    row.MissionReward->Self().Parent()->SetActive(tier != nullptr);
    if (!tier) return;
    row.MissionReward->SetText(FormatN0(tier->RewardAmount));
    row.RewardIcon->sprite = RewardIcons[static_cast<std::size_t>(tier->MissionReward)];
}

void MenuMissions::ShowTrophies(ZTMissionLabel& row, int tiersClaimed) const {
    // With 2 tiers claimed, the main trophy is TierTrophies[2], and the small ones show 0 and 1
    // and then two locked. With 4, the index is held at 3, the last.
    row.MainTrophy->sprite = TierTrophies[std::min<std::size_t>(tiersClaimed, TierTrophies.size() - 1)];
    for (int tier = 0; const Ref<ui::Image>& trophy : {row.TierOne, row.TierTwo, row.TierThree, row.TierFour}) {
        trophy->sprite = tier < tiersClaimed ? TierTrophies[tier] : LockedTier;
        ++tier;
    }
}

void MenuMissions::BackButtonOnClick() {
    // The order matters: an open overlay takes the press even between runs, because the lower bar
    // is checked after it.
    if (!Panel->IsActiveInHierarchy() || CloseFirstOverlay() || InBetweenLowerButtons->IsActiveSelf()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuMissions::CharactersOnClick() {
    NMenuManager::Manager->DisplayCharacterSelect();
}

void MenuMissions::BoardsOnClick() {
    NMenuManager::Manager->DisplayCharacterSelect();
    MenuCharacterSelect::Instance->BikesOnClick();
}

void MenuMissions::DailyTaskButtonOnClick() {
    if (MissionsAnimating) return;
    StartRoutine(AnimatedHide([] {
        NMenuManager::Manager->PopMenu();
        NMenuManager::Manager->DisplayDailyTaskMenu();
    }));
}

// BackButtonOnClick reads the active state of the in-between bar to refuse the way back, so the
// two bars are swapped together.
void MenuMissions::ShowInbetweenRunLower() {
    LowerButtons->SetActive(false);
    InBetweenLowerButtons->SetActive(true);
}

void MenuMissions::HideInbetweenRunLower() {
    LowerButtons->SetActive(true);
    InBetweenLowerButtons->SetActive(false);
}

void MenuMissions::RunFromMissions() {
    MenuCharacterSelect::Instance->RunFromCharSelect();
}

} // namespace tobbin
