#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/online/consent/qv_consent_form.h"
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
#include "support/game_test.h"

// Screens laid out on the shapes that they must hold on, from a squat tablet to a tall phone.
namespace tobbin {
namespace {

struct Shape {
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

Rect RectOf(Object& object) {
    return ui::RectOf(object).WorldRect();
}

Object& Descendant(const Object& root, std::string_view name) {
    const Ref<Object> found = root.FindDescendant(name);
    if (!found) throw std::runtime_error(fmt::format("no {} under {}", name, root.Name()));
    return *found;
}

class Layouts : public GameTest, public ::testing::WithParamInterface<Shape> {
protected:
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
    EXPECT_GE(close.Min().x, card.Min().x);
    EXPECT_LE(close.Max().x, card.Max().x);
    EXPECT_GE(close.Min().y, card.Min().y);
    EXPECT_LE(close.Max().y, card.Max().y);
}

TEST_P(Layouts, TheWonPrizeStandsBetweenTheWheelsTitleAndTheWinnerBox) {
    BootInShape("set int isFirstSpin 1");
    MenuWheelSpin& wheel = *NMenuManager::Manager->m_MenuWheelSpin;
    NMenuManager::Manager->DisplayMenuWheelSpin();
    wheel.StartRoutine(wheel.Spin());
    ASSERT_TRUE(StepUntil(MessageBox::IsShowing, 4.9f));
    Wait(1);

    ASSERT_TRUE(wheel.PrizeShowcase->IsActiveInHierarchy());
    const Rect prize = RectOf(*wheel.PrizeShowcase);
    const Rect title = RectOf(Descendant(*wheel.Panel, "Title"));
    const Rect ribbon = RectOf(Descendant(*MessageBox::instance->Panel, "Ribbon"));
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
    EXPECT_GE(podium.width, 250) << "the character still fills most of the stage";
}

/// The highest pixel row, from the bottom, that the tops of the model's meshes reach on screen.
float TopPixelOf(const Object& model) {
    float top = 0;
    model.ForEach<MeshRenderer>([&](const MeshRenderer& mesh) {
        const Bounds bounds = mesh.WorldBounds();
        const Vec3 topCentre{bounds.Center().x, bounds.max.y, bounds.Center().z};
        top = std::max(top, Camera::Main()->WorldToScreen(topCentre).y);
    });
    return top;
}

float BottomPixelOf(Object& widget) {
    return csMossaRun::Instance->UICanvas->CanvasToScreen(RectOf(widget).Min()).y;
}

TEST_P(Layouts, TheTallestHouseStandsBelowItsName) {
    BootInShape();
    TobbinRunHouses& house = *csMossaRun::Instance->houses[1]; // Its spire is the tallest.
    for (HouseUpgrade& upgrade : house.upgrades) upgrade.CurrentlyActive.assign(upgrade.maxSteps, true);
    FindComponent<HouseHolderUI>()->houses[1]->Viewing();
    Wait(2);
    const float top = TopPixelOf(csMossaRun::Instance->upgradeObjectClone->Self());
    EXPECT_LT(top, BottomPixelOf(Descendant(*NMenuManager::Manager->GetMainMenu2()->Panel, "Window")));

    Play("tap Shop\nuntil screen UpgradeMenu\nwait 1");
    EXPECT_LT(top, BottomPixelOf(Descendant(*FindComponent<UpgradeMenu>()->Panel, "HouseName")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layouts, ::testing::Values(Shape{540, 960}, Shape{411, 960}, Shape{768, 1024}));

using Answers = GameTest;

TEST_F(Answers, LeaveRoomAroundTheirCaptions) {
    constexpr float Margin = 24; // Either side, in canvas units.
    BootAsReturningPlayer();
    const QVConsentForm& form = *FindComponent<QVConsentForm>();
    const RateMeMenu& rating = *FindComponent<RateMeMenu>();
    Object* answers[] = {&form.NoButton->Self(),   &form.YesButton->Self(),
                         &form.YesButton2->Self(), &Descendant(*form.Panel, "CloseDetails"),
                         &rating.No->Self(),       &rating.ConfirmBttn->Self()};
    for (Object* button : answers) {
        const ui::Text& caption = *Descendant(*button, "Caption").Get<ui::Text>();
        EXPECT_LE(caption.PreferredSize().x, ui::RectOf(*button).Size().x - 2 * Margin) << caption.GetText();
    }
}

} // namespace
} // namespace tobbin
