/*
 * Boots the game in several window shapes and checks that the parts of its screens neither collide
 * nor leave their frames. The shape must be set before the boot; a test then opens its screen
 * through a script or a direct call, finds widgets by name and compares the edges of their world
 * rectangles. Where a 3D model meets the interface, both are turned into screen pixels first. The
 * death card is measured with and without the banner, and the last test compares captions with the
 * width of their buttons.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/online/consent/qv_consent_form.h"
#include "game/online/plugin_interface.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/missions/menu_missions.h"
#include "game/screens/shop/menu_boost.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"
#include "platform/configuration.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

// Screens laid out on the shapes that they must hold on, from a squat tablet to a tall phone.
namespace tobbin {
namespace {

struct Shape {
    int width, height;
};

// GoogleTest finds this through argument-dependent lookup, so a failing case is reported as
// 540x960 instead of as the raw bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

// World space gives widgets with different parents one coordinate system, so their edges compare
// directly. Here y grows upward: Max().y is the top edge and Min().y the bottom.
Rect RectOf(Object& object) {
    return ui::RectOf(object).WorldRect();
}

// A missing widget throws with both names in the message, which ends the test there instead of
// letting it dereference an empty Ref.
Object& Descendant(const Object& root, std::string_view name) {
    const Ref<Object> found = root.FindDescendant(name);
    if (!found) throw std::runtime_error(fmt::format("no {} under {}", name, root.Name()));
    return *found;
}

class Layouts : public GameTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The resize comes before the boot so that the screens come up in the shape under test. The
    // text in setUp is handed on to the boot, as in "set int isFirstSpin 1".
    void BootInShape(const std::string& setUp = {}) {
        Engine::Resize(GetParam().width, GetParam().height);
        BootAsReturningPlayer(setUp);
    }
};

TEST_P(Layouts, TheBoostPopupsCloseButtonLiesInsideItsCard) {
    BootInShape();
    Play("tap BoardsButton\nwait 1");
    const MenuBoost& boosts = *FindComponent<MenuBoost>();
    const Rect card = RectOf(Descendant(*boosts.Panel, "Card"));
    const Rect close = RectOf(boosts.Home->Self());
    // Equal edges pass, so a button flush with the card's corner still counts as inside.
    EXPECT_GE(close.Min().x, card.Min().x);
    EXPECT_LE(close.Max().x, card.Max().x);
    EXPECT_GE(close.Min().y, card.Min().y);
    EXPECT_LE(close.Max().y, card.Max().y);
}

TEST_P(Layouts, TheWonPrizeStandsBetweenTheWheelsTitleAndTheWinnerBox) {
    BootInShape("set int isFirstSpin 1");
    MenuWheelSpin& wheel = *NMenuManager::Manager->m_MenuWheelSpin;
    NMenuManager::Manager->DisplayMenuWheelSpin();
    // The spin is started as a routine straight away, so the result does not hang on a button
    // being tapped.
    wheel.StartRoutine(wheel.Spin());
    // An ASSERT, because the ribbon measured below belongs to the box, and comparing with it means
    // nothing unless the box has come up.
    ASSERT_TRUE(StepUntil(MessageBox::IsShowing, 4.9f));
    Wait(1);

    ASSERT_TRUE(wheel.PrizeShowcase->IsActiveInHierarchy());
    const Rect prize = RectOf(*wheel.PrizeShowcase);
    const Rect title = RectOf(Descendant(*wheel.Panel, "Title"));
    const Rect ribbon = RectOf(Descendant(*MessageBox::instance->Panel, "Ribbon"));
    // Ten units of overlap are allowed: with the title's bottom edge at 700, the prize may reach
    // up to 710.
    EXPECT_LE(prize.Max().y, title.Min().y + 10) << "the title's box has room below its letters";
    EXPECT_GE(prize.Min().y, ribbon.Max().y);
    EXPECT_GE(prize.height, 90) << "the prize still reads";
}

TEST_P(Layouts, TheLitTabOfTheMissionsScreenNamesTheScreen) {
    BootInShape();
    Play("tap MissionButton\nwait 1");
    const MenuMissions& missions = *NMenuManager::Manager->m_MenuMissions;
    const std::string& title = Descendant(*missions.Panel, "Title").Get<ui::Text>()->GetText();
    for (const Ref<ui::Button>& tab : {missions.Characters, missions.Boards, missions.Awards}) {
        const std::string& caption = Descendant(tab->Self(), "Caption").Get<ui::Text>()->GetText();
        // Comparing the two booleans checks both directions: a tab whose caption is the title must
        // be disabled, and a tab with another caption must still take presses.
        EXPECT_EQ(caption == title, !tab->IsInteractable()) << caption;
    }
}

TEST_P(Layouts, ThePodiumStaysOnTheScreenWhileThePowerPanelIsOpen) {
    BootInShape();
    Play("tap Characters\nwait 1\ntap showStats\nwait 1");
    const MenuCharacterSelect& screen = *NMenuManager::Manager->GetCharacterSelect();
    ASSERT_TRUE(screen.powerPanel->IsActiveInHierarchy());
    const Rect podium = RectOf(Descendant(*screen.CharactersBackground, "Base"));
    const Rect canvas = RectOf(screen.CharactersBackground->GetInParents<ui::Canvas>()->Self());
    EXPECT_GE(podium.Min().x, canvas.Min().x);
    // Without a least width, a podium shrunk to almost nothing would also pass the edge check
    // above.
    EXPECT_GE(podium.width, 250) << "the character still fills most of the stage";
}

/// The highest pixel row, from the bottom, that the tops of the model's meshes reach on screen.
float TopPixelOf(const Object& model) {
    // Starting from the bottom row means that a model without meshes, or one wholly below the
    // screen, gives 0.
    float top = 0;
    model.ForEach<MeshRenderer>([&](const MeshRenderer& mesh) {
        const Bounds bounds = mesh.WorldBounds();
        // The centre of the box's top face stands for the whole mesh; its corners may project to
        // slightly different rows.
        const Vec3 topCentre{bounds.Center().x, bounds.max.y, bounds.Center().z};
        top = std::max(top, Camera::Main()->WorldToScreen(topCentre).y);
    });
    return top;
}

// Converts a canvas position to screen pixels, the unit of TopPixelOf, so that a widget and a
// model can be compared. Min is the lower left corner.
float BottomPixelOf(Object& widget) {
    return csMossaRun::Instance->UICanvas->CanvasToScreen(RectOf(widget).Min()).y;
}

TEST_P(Layouts, TheTallestHouseStandsBelowItsName) {
    BootInShape();
    TobbinRunHouses& house = *csMossaRun::Instance->houses[1]; // Its spire is the tallest.
    // Every step is switched on before the house is viewed, so that it is measured fully built.
    // With maxSteps at 3 the list becomes three true values, whatever it held before.
    for (HouseUpgrade& upgrade : house.upgrades) upgrade.CurrentlyActive.assign(upgrade.maxSteps, true);
    FindComponent<HouseHolderUI>()->houses[1]->Viewing();
    Wait(2);
    // Measured once, in the hub; the check in the upgrade menu further down uses the same figure.
    const float top = TopPixelOf(csMossaRun::Instance->upgradeObjectClone->Self());
    EXPECT_LT(top, BottomPixelOf(Descendant(*NMenuManager::Manager->GetMainMenu2()->Panel, "Window")));

    Play("tap Shop\nuntil screen UpgradeMenu\nwait 1");
    EXPECT_LT(top, BottomPixelOf(Descendant(*FindComponent<UpgradeMenu>()->Panel, "HouseName")));
}

// Height over width is about 1.78, 2.34 and 1.33. Each of the five tests above runs once per
// shape, which makes 15 cases.
INSTANTIATE_TEST_SUITE_P(Shapes, Layouts, ::testing::Values(Shape{540, 960}, Shape{411, 960}, Shape{768, 1024}));

// Shared edges count as inside, and there is no tolerance: a thousandth of a unit too far fails.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Min().x >= outer.Min().x && inner.Max().x <= outer.Max().x && inner.Min().y >= outer.Min().y &&
           inner.Max().y <= outer.Max().y;
}

/// In each shape, with and without the banner.
class DeathCard : public GameTest, public ::testing::WithParamInterface<std::tuple<Shape, bool>> {};

// The figures stand beside the stage from its top to its bottom, so a row taken out leaves no hole.
TEST_P(DeathCard, ItsFiguresFillTheHeightOfTheStageClearOfEachOtherAndOfTheRest) {
    const auto [shape, banner] = GetParam();
    // Set before the boot; the ASSERT on isBannerShowing below confirms that the run really has
    // the banner state this case asks for.
    Config().adverts = banner;
    Engine::Resize(shape.width, shape.height);
    BootAsReturningPlayer("remote FirstAdDeath 999");
    // Nobody steers, so the run ends by itself within the limit of 120; the offer to go on is
    // skipped, and the last wait comes before anything is measured.
    Play("tap TapToPlay\nuntil screen MenuResurrection 120\nwait 0.5\ntap TapToSkip\nuntil screen MenuDeath 2\nwait 4");
    ASSERT_EQ(PluginInterface::GoogleAdsInstance()->Banner.isBannerShowing, banner);
    ASSERT_TRUE(GameData::HitHighscore) << "the ribbon over the card shows";

    const MenuDeath& death = *NMenuManager::Manager->m_MenuDeath;
    const Rect screen = RectOf(csMossaRun::Instance->UICanvas->Self());
    const Rect card = RectOf(Descendant(*death.MainPanel, "Card"));
    const Rect stage = RectOf(death.CharacterSelectBtn2->Self());
    EXPECT_TRUE(Inside(card, screen));
    // The card must sit above the button panel, and the ribbon over it must end below the settings
    // button.
    EXPECT_GE(card.Min().y, RectOf(*death.ButtonPanel).Max().y);
    EXPECT_LE(RectOf(Descendant(*death.NewBest, "Ribbon")).Max().y, RectOf(death.Settings->Self()).Min().y);

    std::vector<std::string> names;
    std::vector<Rect> figures;
    for (Object* figure : Descendant(*death.MainPanel, "Figures").Children()) {
        // A row that is switched off is left out of both lists, which therefore share their
        // indices, so names[i] labels figures[i] in the messages.
        if (!figure->IsActiveSelf()) continue;
        names.push_back(figure->Name());
        figures.push_back(RectOf(*figure));
    }
    // Fixes number and order, from top to bottom, and stops the test on an empty list before
    // front() and back() are read.
    ASSERT_THAT(names, testing::ElementsAre("ScoreValue", "Coins", "Best"));
    // A stage 400 units high allows the first and last rows to miss its edges by 12.
    const float slack = stage.height * 0.03f;
    EXPECT_NEAR(figures.front().Max().y, stage.Max().y, slack);
    EXPECT_NEAR(figures.back().Min().y, stage.Min().y, slack);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_TRUE(Inside(figures[i], card)) << names[i];
        EXPECT_GE(figures[i].Min().x, stage.Max().x) << names[i];
        if (i > 0) {
            // The upper row's bottom edge may touch the next row's top edge but not pass below it.
            EXPECT_GE(figures[i - 1].Min().y, figures[i].Max().y) << names[i - 1] << " over " << names[i];
        }
    }
}

// Three shapes with the banner off and on give six cases.
INSTANTIATE_TEST_SUITE_P(ShapesAndBanner, DeathCard,
                         ::testing::Combine(::testing::Values(Shape{540, 960}, Shape{411, 960}, Shape{768, 1024}),
                                            ::testing::Bool()));

using Answers = GameTest;

TEST_F(Answers, LeaveRoomAroundTheirCaptions) {
    constexpr float Margin = 24; // Either side, in canvas units.
    BootAsReturningPlayer();
    const QVConsentForm& form = *FindComponent<QVConsentForm>();
    const RateMeMenu& rating = *FindComponent<RateMeMenu>();
    // The buttons are measured right after the boot; the test opens neither form.
    Object* answers[] = {&form.NoButton->Self(),   &form.YesButton->Self(),
                         &form.YesButton2->Self(), &Descendant(*form.Panel, "CloseDetails"),
                         &rating.No->Self(),       &rating.ConfirmBttn->Self()};
    for (Object* button : answers) {
        const ui::Text& caption = *Descendant(*button, "Caption").Get<ui::Text>();
        // PreferredSize is the width the text asks for, not the width it was given. A button 200
        // units wide leaves 152 for its caption.
        EXPECT_LE(caption.PreferredSize().x, ui::RectOf(*button).Size().x - 2 * Margin) << caption.GetText();
    }
}

} // namespace
} // namespace tobbin
