/*
 * Runs the refresh, the two tabs and the ways out of the screen where characters and boards are
 * picked. The prev fields hold the pick on show: RecallEquipped fills them from the saved
 * equipment in Start and at each Show, and the lists, models and ticks follow them. Show places
 * both lists before it opens the characters tab; after that Update redraws what depends on
 * ownership, keys or the state of the run while the panel shows. Going back or starting a run
 * destroys the model before another menu is displayed.
 */
#include "game/screens/characters/menu_character_select.h"

#include "engine/ui/ui.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/screens/missions/menu_missions.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/widgets/advanced_scroll_view.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

// Ends a drag in progress and sets the content straight to its place, keeping y and z. Entry 0
// sits at x 0 and entry 3 at minus three spacings, since the content moves left as the index
// grows.
void JumpTo(AdvancedScrollView& list, int index) {
    list.SelectCharacter(index);
    list.dragging = false;
    Vec3 position = list.Content->LocalPosition();
    position.x = -AdvancedScrollView::ItemSpacing * static_cast<float>(index);
    list.Content->SetLocalPosition(position);
}

} // namespace

void MenuCharacterSelect::Start() {
    // The handlers are added here and not in Show, which runs at every opening and would add them
    // again.
    Gems->onClick.Add(this, &MenuCharacterSelect::GemButtonOnClick);
    Coins->onClick.Add(this, &MenuCharacterSelect::CoinButtonOnClick);
    BackButton->onClick.Add(this, &MenuCharacterSelect::BackButtonOnClick);
    Characters->onClick.Add(this, &MenuCharacterSelect::CharactersOnClick);
    Bikes->onClick.Add(this, &MenuCharacterSelect::BikesOnClick);
    Awards->onClick.Add(this, &MenuCharacterSelect::AwardsOnClick);
    showStats->onClick.Add(this, &MenuCharacterSelect::ToggleStats);
    EquipButton->onClick.Add(this, &MenuCharacterSelect::EquipButtonPress);
    EquipButtonHoverboard->onClick.Add(this, &MenuCharacterSelect::EquipButtonPress);
    RecallEquipped();
}

void MenuCharacterSelect::Show() {
    for (const Ref<CharacterData>& character : CharacterData::CharacterDataList()) character->SetPrice();
    Analytics::SetCurrentScreen("Character_Select", "ManuCharacterSelect");
    GameAudioController::PlayMainMusic();
    MenuMain2& hub = *NMenuManager::Manager->GetMainMenu2();
    hub.hasOpenedCharSelect = true;
    CloseIfOpen(hub.PowerupMask);

    IMenu::Show();
    // Drops a pick that was browsed but not equipped the last time the screen was open.
    RecallEquipped();
    // Character ids are not list positions: id 16 is at position 0, id 12 at 4 and id 0 at 5.
    // Boards are listed by id, so theirs needs no conversion.
    JumpTo(*CharacterScroll, ListPositionOf(prevCharSelected));
    JumpTo(*BikeScroll, prevBikeSelected);
    CharactersOnClick();
    // Refreshes once at the end, so that ticks, padlocks and labels don't keep their old state
    // until the next frame.
    Update();
}

void MenuCharacterSelect::RecallEquipped() {
    // An id without a slot falls back to 0: with 17 slots, 16 is kept, while 17 and -1 become 0.
    // This keeps later lookups by character or board id inside the arrays.
    const auto known = [](int id, const auto& slots) { return id >= 0 && id < std::ssize(slots) ? id : 0; };
    prevCharSelected = known(PlayerData::CharacterSelected, CharacterDataArray);
    prevCharacterCostumeSelected = PlayerData::CharacterCostumeSelected;
    prevBikeSelected = known(PlayerData::BikeSelected, BikeDataArray);
    prevBikeCostumeSelected = GameData::CurrentBikeCostume;
    prevGliderSelected = PlayerData::GliderSelected;
    prevGliderCostumeSelected = GameData::CurrentGliderCostume;
}

void MenuCharacterSelect::Update() {
    // Runs even while the panel is hidden, unlike the refreshes below.
    FitBannerBand();
    if (!IsPanelShowing()) return;
    FollowLists();
    RefreshArrows();
    RefreshSlots();
    RefreshLabels();
}

void MenuCharacterSelect::RefreshLabels() {
    const bool isBetweenRuns = InbetweenRunLowerButtons->IsActiveSelf();
    Coins->SetInteractable(!isBetweenRuns);
    Gems->SetInteractable(!isBetweenRuns);
    // The bonus still waiting for its animation is taken off: a multiplier of 12 with 2 pending
    // reads 10.
    CurMultiplier->SetText(std::to_string(GameData::ScoreMultiplier() - m_pendingBonus));
    HighScoreText->SetText(FormatNumber(PlayerData::BestScore.Get()));
    RefreshEquipLook(); // The keys held may change while it shows.
}

void MenuCharacterSelect::RefreshSlots() {
    // A tick marks the slot only while the costume or board on show is the one equipped.
    for (const CharacterSelectCharacterData& slot : CharacterDataArray) {
        const Ref<CharacterData> character = CharacterData::GetDataForID(slot.CharacterId);
        // The tick lists are indexed by id, so they need an entry for every id in the slots. An id
        // the catalogue doesn't know gets no tick.
        CharacterTicks[slot.CharacterId]->SetActive(character && character->IsEquipped(prevCharacterCostumeSelected) &&
                                                    character->IsOwned());
        slot.Padlock->SetActive(!slot.isCharacterOwned(slot.CharacterId));
    }
    for (const CharacterSelectBikeData& slot : BikeDataArray) {
        const Ref<HoverboardData> board = HoverboardData::GetDataForID(slot.BikeId);
        // The equipped board also loses its tick while another board is on show.
        HoverboardTicks[slot.BikeId]->SetActive(slot.BikeId == prevBikeSelected && board && board->IsEquipped() &&
                                                board->IsOwned());
        slot.Padlock->SetActive(!CharacterSelectCharacterData::isBikeOwned(slot.BikeId));
    }
}

void MenuCharacterSelect::UpdateCoinsAndGems() {
    CoinsText->SetText(FormatN0(Wallet::Balance(Currency::Coins)));
    GemsText->SetText(FormatN0(Wallet::Balance(Currency::Gems)));
}

// Swaps pages and tab sprites but leaves the model alone. The callers make it afterwards, when the
// page it stands on is already active.
void MenuCharacterSelect::ShowTab(bool boards) {
    GameAudioController::PlayMenuForward();
    Analytics::SetCurrentScreen(boards ? "Hoverboard_Select" : "Character_Select", "MenuCharacterSelect");
    bikesSelected = boards;
    CharactersBackground->SetActive(!boards);
    HoverboardObject->SetActive(boards);
    CharactersTab->sprite = boards ? idleTabSprite : activeTabSprite;
    BikesTab->sprite = boards ? activeTabSprite : idleTabSprite;
}

void MenuCharacterSelect::CharactersOnClick() {
    ShowTab(false);
    // The picks start at -1 and the costume is taken over unchecked, so negative values are raised
    // to 0.
    MakeCharacter(std::max(prevCharSelected, 0), std::max(prevCharacterCostumeSelected, 0));
}

void MenuCharacterSelect::BikesOnClick() {
    ShowTab(true);
    MakeBike(prevBikeSelected, prevBikeCostumeSelected);
}

void MenuCharacterSelect::AwardsOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayMissionsMenu();
    Analytics::SetCurrentScreen("Awards", "MenuMissions");
}

void MenuCharacterSelect::CoinButtonOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, "Character Select");
}

void MenuCharacterSelect::GemButtonOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, "Character Select");
}

void MenuCharacterSelect::ToggleStats() {
    statsShowing = !statsShowing;
    powerPanel->SetActive(statsShowing);
    const float shift = statsShowing ? StatsShift : 0;
    // Both edges get the same offset, -132 when the panel opens and 0 when it closes, so the
    // character moves aside without being squeezed.
    SetRight(*characterRT, shift);
    SetLeft(*characterRT, shift);

    Object& toggle = showStats->Self();
    // The button moves relative to where it is, 264 left on opening and 264 right on closing. The
    // two cancel out only because each call flips statsShowing first.
    toggle.SetLocalPosition(toggle.LocalPosition() + (statsShowing ? Axis::Left : Axis::Right) * PowerPanelWidth);
}

void MenuCharacterSelect::SetRight(ui::RectTransform& rect, float amount) {
    rect.SetOffsets(rect.OffsetMin(), {-amount, rect.OffsetMax().y});
}

void MenuCharacterSelect::SetLeft(ui::RectTransform& rect, float amount) {
    rect.SetOffsets({-amount, rect.OffsetMin().y}, rect.OffsetMax());
}

void MenuCharacterSelect::OnBackButtonPressed() {
    NMenuManager& menus = *NMenuManager::Manager;
    // Stops at the first thing that closes, so one press closes one overlay and leaves the screen
    // only when none was open.
    if (!Panel->IsActiveInHierarchy() || menus.CloseBoardPopup() || menus.CloseOptions()) return;
    // Between runs an open message box can still be closed, but the screen can't be left.
    if (menus.CloseMessageBox() || InbetweenRunLowerButtons->IsActiveSelf()) return;
    BackButtonOnClick();
}

void MenuCharacterSelect::BackButtonOnClick() {
    CharacterBikeManager->DestroyAll();
    GameAudioController::PlayMenuBack();
    DestroyModel();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuCharacterSelect::ShowInbetweenRunLower() {
    LowerButtons->SetActive(false);
    // Whether this bar is active also serves as the between-runs flag: RefreshLabels locks the
    // coin and gem buttons by it, and OnBackButtonPressed refuses to leave.
    InbetweenRunLowerButtons->SetActive(true);
}

void MenuCharacterSelect::HideInbetweenRunLower() {
    LowerButtons->SetActive(true);
    InbetweenRunLowerButtons->SetActive(false);
}

void MenuCharacterSelect::RunFromCharSelect() {
    Analytics::LogEvent("run_started");
    if (GameAudioController::Instance) AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
    DestroyModel();

    NMenuManager& menus = *NMenuManager::Manager;
    menus.UnwindToHub();
    menus.RestartGame();
    menus.DisplayPlayMenu();
    // Both screens have their own between-runs bar. Resetting this one also unlocks the back key
    // and the coin and gem buttons for the next visit.
    HideInbetweenRunLower();
    menus.m_MenuMissions->HideInbetweenRunLower();
}

} // namespace tobbin
