/*
 * Takes the real game through its menus and checks which screens are stacked and which one is
 * visible. Each test boots first, then mixes direct calls on the menu manager with short scripts
 * that wait, tap and look for controls. ScreenStack lists the screens from the bottom up, so its
 * last entry is the top one.
 */
#include "game/ui/menu_test.h"

#include "content/layouts/hub/hub_layouts.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/ui/hub/menu_main.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

using playtest::ScreenStack;
using testing::ElementsAre;

using MenuStack = MenuTest;

TEST_F(MenuStack, PushesAndPopsShowOnlyTheTopAndTheLastPopQuits) {
    Boot();
    Menus().DisplayMainMenu();
    Menus().DisplayStats();
    Menus().DisplayMainMenu();
    EXPECT_THAT(ScreenStack(), ElementsAre("MenuMain2", "MenuStats", "MenuMain2"));
    Menus().PopMenu();
    Play("expect screen MenuStats\nexpect no screen MenuMain2");
    // With false the screen below stays hidden, although MenuMain2 is still on the stack and is
    // what the last pop removes.
    Menus().PopMenu(false);
    Play("expect no screen MenuStats\nexpect no screen MenuMain2");
    EXPECT_THROW(Menus().DisplayGetJarMenu(), std::logic_error);
    EXPECT_FALSE(Engine::IsQuitRequested());
    Menus().PopMenu();
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(MenuStack, TheHighScoreScreenFadesTheMusicInAndLeadsToTheDeathScreen) {
    Boot("set int BestScore 1234567");
    PlayAndDie();
    Menus().DisplayMenuHighScore(false);
    Play("wait 3\nexpect text 1234567");
    EXPECT_NEAR(AudioManager::MusicSource()->Volume, 0.5f, 0.03f);
    Play("tap TapToContinue");
    // The high score screen is gone from the stack, not buried under the death screen.
    EXPECT_THAT(ScreenStack(), ElementsAre("MenuMain2", "MenuDeath"));
}

TEST_F(MenuStack, TheTitleMenuStartsTheFirstRunAndThenGivesWayToTheHub) {
    Boot();
    const Ref<MenuMain> title = content::BuildTitleMenu(Menus().Self());
    // Booting sets up a returning player, so the first run has to be asked for explicitly.
    PlayerData::PlayedBefore = false;
    Step();
    Menus().PushMenu(title);
    // The tap areas are still absent after 5 seconds and can be used by 6.5.
    Play("wait 5\nexpect no control TapToPlayLeft\nwait 1.5");
    Play("tap TapToPlayRight\nuntil screen MenuPlay 1");
    EXPECT_EQ(PlayerData::CharacterSelected.Get(), 1);
    Menus().PopMenu();
    EXPECT_EQ(ScreenStack().back(), "MenuMain2");
}

using OptionsScreen = MenuTest;

TEST_F(OptionsScreen, StoresItsSwitchesAndOffersConsentOnlyFromThirteen) {
    Boot();
    Play("tap Settings\nwait 0.5\ntap MusicToggle\ntap SoundToggle\ntap SoundToggle\nexpect control ConsentUI");
    Play("expect flag MusicMuted on\nexpect flag SoundMuted off\nexpect text OFF");
    // The age is changed while the screen is open, so the consent control has to go without the
    // screen being opened again.
    csMossaRun::Instance->PlayersAge = 12;
    Play("frames 2\nexpect no control ConsentUI");
}

} // namespace
} // namespace tobbin
