/*
 * Checks the unlock screen: the model and name it shows for each token kind, how it holds back the
 * music, and which screen follows it. Reveal opens it through the menu manager and returns the
 * live instance, so the game must be booted first. The tests leave through TapToContinue, which
 * has to restore both the music and the hub.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/screens/popups/menu_card_character_unlock.h"
#include "game/ui/n_menu_manager.h"
#include "support/game_test.h"

#include <set>

namespace tobbin {
namespace {

using enum Tokens::TokenType;

class UnlockReveal : public GameTest {
protected:
    static MenuCardCharacterUnlock& Reveal(Tokens::TokenType unlocked) {
        NMenuManager::Manager->DisplayMenuCardCharacterUnlock(unlocked);
        return *NMenuManager::Manager->m_MenuCardCharacterUnlock;
    }

    // A muted source counts as 0 whatever its Volume, so silence by either means compares equal.
    static float MusicLevel() { return AudioManager::MusicSource()->Mute ? 0 : AudioManager::MusicSource()->Volume; }
};

TEST_F(UnlockReveal, EachKindOfTokenShowsOneModelOfItsOwnAndBoardsAreLifted) {
    BootAsReturningPlayer();
    std::set<std::string> names;
    for (int kind = 0; kind < 7; ++kind) {
        const MenuCardCharacterUnlock& screen = Reveal(static_cast<Tokens::TokenType>(kind));
        Step();
        ASSERT_EQ(screen.CharacterHolder->ChildCount(), 1);
        // Kinds 3, 4 and 5 are raised by 0.25; the other four stand at 0.
        EXPECT_FLOAT_EQ(screen.CharacterHolder->Child(0)->LocalPosition().y, kind >= 3 && kind <= 5 ? 0.25f : 0);
        names.insert(screen.UnlockedName->GetText());
        Play("tap TapToContinue");
    }
    // The set drops duplicates, so seven entries mean that no two kinds share a name.
    EXPECT_EQ(names.size(), 7u);
}

TEST_F(UnlockReveal, TheMusicFadesInAfterTheStingOrReturnsAtOnceOnLeaving) {
    BootAsReturningPlayer();
    Reveal(MIRELLE);
    Play("wait 1.9");
    EXPECT_EQ(MusicLevel(), 0);
    Play("wait 1.1");
    // This is 1.9 + 1.1 = 3 seconds in, about halfway up the fade; leaving now must jump to full
    // volume.
    EXPECT_NEAR(MusicLevel(), 0.5f, 0.03f);
    Play("tap TapToContinue");
    EXPECT_EQ(MusicLevel(), 1);
}

TEST_F(UnlockReveal, ReturningToTheHubDoesNotBringBackAnOldCharacterSelect) {
    BootAsReturningPlayer();
    // This visit leaves an earlier screen behind that closing the reveal could wrongly bring back.
    Play("tap Characters\ntap BackButton");
    Reveal(MIRELLE);
    Play("tap TapToContinue\nexpect screen MenuMain2\nexpect no screen MenuCharacterSelect");
}

} // namespace
} // namespace tobbin
