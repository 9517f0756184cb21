/*
 * Runs the choice of character before the very first run. Two models stand in the world while the
 * title, settings and play groups slide in, after a timed loading bar the first time. A tap stores
 * that character's choices and starts the game, and a player who has played before is passed on to
 * the main menu. Three flags keep steps from repeating: createdCharacter for the models,
 * selectedChar for the tap and m_hiding for leaving.
 */
#include "game/ui/hub/menu_main.h"

#include "engine/animation/tween.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/ui/hub/fake_loading.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

constexpr float SlideSeconds = 0.4f;

// One record supplies both the model on show and the choice that Select stores, so the two cannot
// drift apart.
struct Rider {
    int character, board;
    Vec3 position;
    float heading;
};
constexpr Rider Girl{1, 2, {0, 0.02f, -5.65f}, 90};
constexpr int GirlsGlider = 2;
constexpr Rider Boy{0, 0, {0, 0.02f, -6.13f}, 50};

Object& MakeModel(const Rider& rider) {
    constexpr float Scale = 0.56f; // They stand close together, and close to the camera.
    BMXCharaceBikeManager& models = *BMXCharaceBikeManager::Instance;
    Object& model = Instantiate(models.LoadCharacter(rider.character), rider.position, Euler(0, rider.heading, 0));
    model.SetLocalScale(Scale);
    // The board is attached to the model but starts hidden.
    Instantiate(models.LoadHoverboard(rider.board), model).SetActive(false);
    return model;
}

// Writes the choice to the player's data and to the catalogues. For Girl that is character 1 on
// board 2, both with costume 0.
void Select(const Rider& rider) {
    PlayerData::CharacterSelected = rider.character;
    PlayerData::CharacterCostumeSelected = 0;
    PlayerData::BikeSelected = rider.board;
    CharacterData::GetDataForType(rider.character).UnlockAndSelect(0);
    HoverboardData::GetDataForType(rider.board).UnlockAndSelect();
    GameData::CurrentBikeCostume = 0;
}

} // namespace

void MenuMain::CreateCharacterModels() {
    constexpr float GirlsEntranceSeconds = 0.75f;
    // OnCreate has already made a pair by the first Show, which makes one again, so the old pair
    // must go first.
    DestroyCharacterModels();
    m_GirlObject = MakeModel(Girl);
    m_GirlObject->SetActive(false);
    After(GirlsEntranceSeconds, [this] { Activate(); });
    m_BoyObject = MakeModel(Boy);
}

void MenuMain::DestroyCharacterModels() {
    tobbin::Destroy(m_GirlObject);
    tobbin::Destroy(m_BoyObject);
}

void MenuMain::Activate() {
    // A quick tap can start the run and destroy the models before the 0.75 seconds are up, so the
    // girl may be gone by now.
    ShowIfPresent(m_GirlObject, true);
}

void MenuMain::Show() {
    IMenu::Show();
    selectedChar = false;
    // A returning player leaves before any models are made or groups are moved.
    if (PlayerData::PlayedBefore) {
        NMenuManager::Manager->PopMenu(false);
        NMenuManager::Manager->DisplayMainMenu();
        return;
    }
    // Hide clears the flag, so each new showing gets fresh models, while a second Show without a
    // Hide keeps those it has.
    if (!std::exchange(createdCharacter, true)) CreateCharacterModels();

    // This must read ShownMenuBefore before the next line sets it, or the loading bar would never
    // appear.
    Preloader->SetActive(!ShownMenuBefore);
    if (std::exchange(ShownMenuBefore, true)) {
        StartCameraTransition();
        SlideGroupsIn(SlideSeconds);
    } else {
        StartRoutine(FakeLoading());
    }
}

void MenuMain::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain::StartCameraTransition() {
    csMossaRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY, true);
}

Routine MenuMain::FakeLoading() {
    constexpr Vec3 OffScreen{1000, 0, 0};
    // The groups wait far to the side while the bar fills.
    for (const Ref<Object>& group : {TitleObject, SettingsObject, TapToPlayObject}) group->SetPosition(OffScreen);
    co_await FillFakeLoadingBar(this, LoadingBar);
    StartCameraTransition();
    Preloader->SetActive(false);
    // Zero seconds, since the groups should be in place as soon as the preloader is gone.
    SlideGroupsIn(0);
}

void MenuMain::SlideGroupsIn(float seconds) {
    QVUtility::TweenPositionEaseInOut(TitleObject, seconds, {0, -0.5f, 0.2f});
    QVUtility::TweenPositionEaseInOut(SettingsObject, seconds, {-0.12f, -0.12f, 0.2f});
    QVUtility::TweenPositionEaseInOut(TapToPlayObject, seconds, {0, -0.64f, 0.6912702f});
}

void MenuMain::HideThen(std::function<void()> finishAction) {
    // While a hide is under way a further request is dropped together with its action; it is not
    // queued.
    if (!m_hiding) m_hiding = StartRoutine(AnimatedHide(std::move(finishAction)));
}

Routine MenuMain::AnimatedHide(std::function<void()> finishAction) {
    co_await Seconds(SlideSeconds);
    finishAction();
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    // The first tap wins. Later taps, on either side, do nothing until Show clears the flag.
    if (std::exchange(selectedChar, true)) return;
    Select(isGirl ? Girl : Boy);
    if (isGirl) PlayerData::GliderSelected = GirlsGlider;
    // Play first waits for the end of the frame, so PlayedBefore is already true when PlayGame
    // runs.
    StartRoutine(Play());
    PlayerData::PlayedBefore = true;
}

Routine MenuMain::Play() {
    co_await EndOfFrame();
    DestroyCharacterModels();
    NMenuManager::Manager->PlayGame();
    // A hide begun earlier, such as one towards the settings, keeps its own action, and the start
    // sound is skipped.
    if (m_hiding) co_return;
    // The action is empty, but the running hide makes HideThen turn away a settings tap in the
    // meantime.
    HideThen([] {});
    AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
}

void MenuMain::SettingsButtonOnClick() {
    HideThen([] { NMenuManager::Manager->DisplaySettingsMenu(); });
    GameAudioController::PlayMenuForward();
}

void MenuMain::OnLogoClick() {
    wobbleTween->ResetToBeginning();
    wobbleTween->PlayForward();
}

void MenuMain::OnBackButtonPressed() {
    if (QVMsgBox::IsShowingDialog()) return;
    PlayerData::SaveAll();
    const std::string& name = CharacterData::GetDataForType(PlayerData::CharacterSelected).Name;
    // The answer comes in a later frame, so the action holds its own reference to the menu.
    const auto onAnswer = [self = Ref<MenuMain>(this)](QVMsgBoxResponse answer) {
        if (answer != QVMsgBoxResponse::YES || self->m_hiding) return;
        // The next showing then starts with the loading bar again.
        ShownMenuBefore = false;
        self->HideThen([] { NMenuManager::Manager->PopMenu(); });
    };
    QVMsgBox::Show("Are You Sure?", name + " still needs your help!\nAre you sure you want to quit?",
                   QVMsgBoxType::YES_NO, onAnswer);
}

} // namespace tobbin
